/*
 * Hides the nest under a dark cover with a round window and lets the finger move that window until
 * it finds the puppy. The opacity of `WindowProbe` holds the state that decides which touches
 * count: touchBegan() turns armed into following, and touchMoved() acts only while following.
 * findPuppy() then offers Done, and leave() switches to the drying.
 */
#include "levels/newborn/birth/search.h"

#include "engine/clip.h"
#include "engine/drawing.h"

#include <utility>

namespace bw::birth {
namespace {

// In the cover's space, whose origin is the middle of the screen.
constexpr Vec2 kWindowAtFirst{230, 244};
constexpr Vec2 kWindowOnPuppy{-89, -152};
// Turns a finger's place on the screen into the window's place in the cover: a finger at {299,
// 363} gives {-89, -152}, which is kWindowOnPuppy.
constexpr Vec2 kFingerToWindow{-388, -515};

} // namespace

Search::Search(Level& owner) : SubScene(owner, Stage::Search)
{
    addNestAndPuppy();
    addCover();
    Gen.SetDoubleMoveInstruction(&level, {612, 744}, {273, 380}, {750, 160});
}

void Search::addNestAndPuppy()
{
    Gen.GetSprite(&level, "KVD_20419_V4_BFront.png", kCentre, {.rotation = 90});
    Skeleton* puppy =
        Gen.GetSkeleton(&level, "KVD_20419_V4_born", {491, 245}, "Idle_eb_sad", {.scale = 0.65, .rotation = -60});
    puppy->run(forever(wait(4.0), [puppy] {
        puppy->queueOnce("Idle_eb_sad");
        puppy->queueLoop("Idle_sad");
    }));
}

void Search::addCover()
{
    const auto window = std::make_shared<Drawing>();
    window->addDisc({0, 0}, 120);
    window->setPosition(kWindowAtFirst);
    // A bare pointer for moving the window later; it is valid only while the drawing lives.
    WindowStencil = window.get();

    auto* WindowCover = level.add<Clip>(window);
    // Inverted, the cover is drawn everywhere except inside the disc.
    WindowCover->setInverted(true);
    WindowCover->setPosition(kCentre);
    WindowCover->setZ(10);
    Gen.GetSprite(WindowCover, "KVD_20419_Bback.png", {0, 0}, {.rotation = 90});
}

bool Search::touchAboveTopBar(Vec2 point)
{
    // Done lies on the more-games button, whose rim shows whenever Done's pulse shrinks it.
    if (!doneOffered || !(UI_Done->contains(point) || level.UI_MoreGames->contains(point)))
        return false;
    // leave() changes this opacity, so a second tap on Done does nothing. The touch still counts
    // as taken and goes no further.
    if (UI_Done->opacity() == OpReady && !level.busy)
        leave();
    return true;
}

void Search::touchBegan(Vec2 /*point*/)
{
    if (WindowProbe->opacity() != kArmed)
        return;
    WindowProbe->setOpacity(kFollowing);
    Gen.ClearInstruction(&level);
}

void Search::touchMoved(Vec2 point)
{
    if (WindowProbe->opacity() != kFollowing)
        return;
    WindowProbe->setPosition(point);
    WindowStencil->setPosition(point + kFingerToWindow);
    if (WindowProbe->meets(NewbornGoal))
        findPuppy();
}

void Search::findPuppy()
{
    // Leaving the following state first keeps the finger from pulling the window away as it slides
    // onto the puppy.
    WindowProbe->setOpacity(kFound);
    WindowStencil->run(moveTo(0.2, kWindowOnPuppy), [this] {
        level.burst(NewbornGoal->position());
        // Found again, Done keeps the pulse that it has.
        if (!std::exchange(doneOffered, true))
            UI_Done->run(popIn(), forever(PressBounce()));
    });
}

void Search::leave()
{
    UI_Done->setOpacity(OpArmed);
    PlayUiSound(kButtonSound);
    level.PlayLevelComplete();
    // Ends the endless pulse so that the single bounce runs alone.
    UI_Done->stopActions();
    UI_Done->run(PressBounce(), wait(1.0), [this] {
        WindowStencil->setPosition(ParkPos);
        WindowProbe->setOpacity(kGone);
        switchTo(kDrying);
    });
}

} // namespace bw::birth
