/*
 * Leads the child from an empty tub to a puppy in the water, one awaited tap at a time. The water
 * button fills the tub, then the toy button slides in and opens the panel. Toys exist twice: the
 * one on the panel is dragged, and on landing it hides while its twin starts to float in the tub.
 * The done button calls the puppy, and tapping the puppy ends the act with a leap and the
 * callback.
 */
#include "levels/bath_hair/bath/running_the_bath.h"

#include "levels/bath_hair/bath/puppy.h"

namespace bw::bath {
namespace {

/// Filled in the order in which the toys are dropped.
constexpr Vec2 kToySlots[] = {
    {170.109, 435.8}, {307.032, 406.87}, {482.811, 417.52}, {577.563, 415.17}, {367.955, 427.572},
};
constexpr int kDuck = 0;

// Drifts 10 to each side of the slot for ever, flipping before each leg. In the third slot, at x
// 482.811, the duck goes between 492.811 and 472.811.
Action swim(Sprite* duck, Vec2 slot)
{
    const auto faceRight = [duck](bool right) { return Action([duck, right] { duck->setFlippedX(right); }); };
    return forever(faceRight(true), moveTo(5.0, slot + Vec2{10, 0}), faceRight(false), moveTo(5.0, slot - Vec2{10, 0}));
}

Action bob(Vec2 slot)
{
    return forever(moveTo(5.0, slot + Vec2{0, 10}), moveTo(5.0, slot - Vec2{0, 10}));
}

} // namespace

RunningTheBath::RunningTheBath(BathFrame& frame, Bathtub& tub, Skeleton* puppy)
    : frame_(frame), tub_(tub), puppy_(puppy), tubToys_(SidePanel::addItems(&frame, "Toy_0%dbathn.png")),
      panel_(&frame), panelToys_(SidePanel::addItems(&frame, "Toy_0%dbathn.png")),
      toyButton_(Gen.GetSprite(&frame, "toy_buttonbathn.png", {-411, 597})), toyDone_(addDoneButton(&frame)),
      toyZone_(Gen.GetHitBox(&frame, {389, 421}))
{
    toyZone_->setScale({10, 5});
    puppy->bringToFront(); // It passes in front of the toys.
}

void RunningTheBath::start(Callback onDone)
{
    onDone_ = std::move(onDone);
    frame_.awaitButton(tub_.waterButton, [this] { tub_.fill([this] { bringToyButton(); }); });
    frame_.touchmanage(1.0);
    frame_.showTap({383, 621}, 1.0);
}

void RunningTheBath::bringToyButton()
{
    toyButton_->run(withSound("panel_come.mp3", moveTo(1.0, {89, 597})));
    frame_.awaitButton(toyButton_, [this] { openToys(); });
    frame_.touchmanage(1.0);
    frame_.showTap({88, 722}, 1.0);
}

void RunningTheBath::openToys()
{
    toyButton_->run(hopAndTwirl());
    panel_.open(panelToys_);
    offerToys(1.0);
    frame_.showDrag({{717, 556}, {344, 420}, kSideways}, 1.0);
}

// Called again after each drop, hit or miss, to arm what can still be touched. Toys already in the
// tub are hidden on the panel and so are left out.
void RunningTheBath::offerToys(Seconds lock)
{
    for (int toy = 0; toy < std::ssize(panelToys_); ++toy)
        if (panelToys_[toy]->visible())
            frame_.awaitTap(panelToys_[toy], [this, toy] { pickToy(toy); });
    frame_.awaitTap(toyDone_, [this] { callPuppy(); });
    frame_.touchmanage(lock);
}

void RunningTheBath::pickToy(int toy)
{
    PlaySalonSound("starTouch.mp3");
    // Brought in by the first pick-up, even if that toy then misses the tub.
    toyDone_->setPosition({695, 925});
    // The toy's place is captured before the drag moves it, so that a miss can send it home.
    frame_.hold(panelToys_[toy], {}, [this, toy, home = panelToys_[toy]->position()] { dropToy(toy, home); });
}

void RunningTheBath::dropToy(int toy, Vec2 home)
{
    Sprite* carried = panelToys_[toy];
    if (!carried->meets(toyZone_)) {
        carried->run(flyBack(home));
        // Touches stay locked for 0.6 s after a miss, while the toy flies back.
        return offerToys(0.6);
    }
    frame_.ScreenshotGate();
    carried->hide();
    Sprite* afloat = tubToys_[toy];
    // Slots go by order of arrival, not by toy. The index stays within the five slots because a
    // toy that has landed is hidden and is not offered again.
    const Vec2 slot = kToySlots[toyCount_++];
    afloat->setPosition(slot);
    afloat->run(toy == kDuck ? swim(afloat, slot) : bob(slot));
    frame_.hints->Particle("Cavity.plist", slot, 0);
    frame_.splash(slot, 2);
    offerToys(0);
}

void RunningTheBath::callPuppy()
{
    toyDone_->setPosition(ParkPos);
    toyButton_->setPosition(ParkPos);
    panel_.close();
    frame_.hints->Particle("end_part.plist", kCentre, 0);

    puppyposechange(puppy_, Mood::Calm);
    // The puppy from the floor comes back without clothes and at 0.7 of its size, starting beyond
    // the left edge.
    undress(puppy_);
    puppy_->setScale(0.7);
    puppy_->setPosition({-681, 72});
    puppy_->run(moveTo(4.0, {319, -28}), [this] {
        puppyposechange(puppy_, Mood::Calm);
        frame_.awaitButton(puppy_, [this] { jumpIn(); });
        frame_.touchmanage(1.0);
        frame_.showTap({347, 351}, 1.0, 2);
    });
}

void RunningTheBath::jumpIn()
{
    leap(puppy_, tub_.tubPuppy);
    frame_.hints->Particle("newParticles_1.plist", tub_.tubPuppy->position(), 1.0);
    // The 1 s matches the jump in `leap`, so the splash and the next act come as the puppy in the
    // tub appears.
    frame_.scheduleAfter(1.0, [this] {
        frame_.splash({389, 464}, 4);
        onDone_();
    });
}

} // namespace bw::bath
