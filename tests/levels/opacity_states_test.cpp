// Targets whose state lies in their opacity, read at the moments that change it.
#include "levels/nails_party/party_steps.h"
#include "state/game_state.h"
#include "state/scene_directory.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using FindNode = std::function<const Node*(const Harness&)>;

// World positions that the cases press, drag to or search by.
constexpr Vec2 kPuppy{273, 380};
constexpr Vec2 kFirstEye{301, 654};
constexpr Vec2 kCucumberThumb{683, 481};
constexpr Vec2 kFirstSpot{699, 46};

// Gives null while no such sprite exists, which the test reads as an opacity of -1. The name is
// kept as a view, so its text must outlive the finder; the literals passed below do.
FindNode first(std::string_view image)
{
    return [image](const Harness& run) -> const Node* {
        const std::vector<Sprite*> sprites = run.sprites(image);
        return sprites.empty() ? nullptr : sprites.front();
    };
}

// Tells apart sprites that share an image. The comparison is exact, so the sprite is found only
// while it stands on that very spot; the test keeps the pointer, and later movement does no harm.
FindNode standingAt(std::string_view image, Vec2 position)
{
    return [image, position](const Harness& run) -> const Node* {
        for (const Sprite* sprite : run.sprites(image))
            if (sprite->position() == position)
                return sprite;
        return nullptr;
    };
}

// One press, one move and one release, with no wait of its own between them.
void bring(Harness& run, Vec2 from, Vec2 to)
{
    run.down(from);
    run.move(to);
    run.up(to);
}

void openSearch(Player& child)
{
    // Set before CreateScene() runs, so that the number is in place while the new scene is built.
    game.RSCENE_NO = 2;
    engine().scenes.replace(CreateScene("View3"));
    child.wait(0.1);
}

// One step of a case. `reach` goes on from where the previous moment ended, so the moments of a
// case cannot be reordered or run alone.
struct Moment {
    std::string_view what;
    std::function<void(Player&)> reach;
    // From 0 to 255. A node that was not found counts as -1 and so can never pass for a
    // transparent one.
    int opacity = 0;
};

// A run of its own in `scene`, and one node whose opacity is read after each moment.
struct Case {
    std::string_view scene;
    FindNode node;
    std::vector<Moment> moments;
};

TEST(OpacityStates, TheSearchWindowTheCucumberSlicesAndTheGiftBoxesKeepTheirStateInTheirOpacity)
{
    const Case cases[] = {
        {"View3",
         first("KVD_120621_V3BRound.png"),
         {{"the search opens", openSearch, 255},
          {"armed", [](Player& child) { child.wait(0.7); }, 250},
          {"following the finger",
           [](Player& child) {
               // The finger stays down into the next moment, which moves it onto the puppy.
               child.game.down({600, 700});
           },
           255},
          {"found", [](Player& child) { child.game.move(kPuppy); }, 200},
          {"still found",
           [](Player& child) {
               // The move after the release has no finger behind it, so the window must neither
               // follow nor lose its found state.
               child.game.up(kPuppy);
               child.game.move({600, 700});
           },
           200},
          {"Done is tapped",
           [](Player& child) {
               child.tapOn("UI_Done.png");
               child.wait(1.6);
           },
           200}}},
        {"View3",
         standingAt("UI_Done.png", {700, 1070}),
         {{"the puppy is found",
           [](Player& child) {
               openSearch(child);
               child.wait(0.7);
               child.drag({600, 700}, kPuppy);
               child.find("UI_Done.png");
           },
           255},
          {"Done is tapped", [](Player& child) { child.tapOn("UI_Done.png"); }, 254},
          {"a second tap in its bounce", [](Player& child) { child.tapOn("UI_Done.png"); }, 254}}},
        {"PartyView",
         standingAt("TQB_Cucumber_1.png", kFirstEye),
         {{"the cucumber is taken",
           [](Player& child) {
               party::makeUpEyes(child, 1, 1);
               const Skeleton& dog = child.skeleton("TQM_dog_1_2");
               // The rubbing goes on until the slot has faded out completely, since the cucumber
               // is only taken after that.
               child.rub(party::pointedAt(child), {{556, 653}}, [&] { return dog.slotAlpha("EB") == 0; });
               child.wait(0.7);
               // Held, not tapped: the next moment carries the slice to the eye and the one after
               // it lets go.
               child.game.down(kCucumberThumb);
           },
           255},
          {"a slice is placed", [](Player& child) { child.game.move(kFirstEye); }, 240},
          {"it shows on the dog",
           [](Player& child) {
               child.game.up(kFirstEye);
               child.wait(0.5);
           },
           230},
          {"the other slice is placed",
           [](Player& child) {
               child.wait(0.2);
               // This slice goes to the other eye. The node followed is still the first slice,
               // whose 230 must not change.
               bring(child.game, kCucumberThumb, {453, 656});
               child.wait(0.1);
           },
           230},
          {"both have fallen", [](Player& child) { child.wait(10); }, 230}}},
        {"PartyDecoration",
         first("Close_Box_1.png"),
         {{"all four boxes are placed",
           [](Player& child) {
               party::designCaps(child, 1);
               party::decorateCake(child, 1, 1);
               party::placeGifts(child);
               child.wait(0.7);
           },
           255},
          {"the first is opened", [](Player& child) { child.tap(kFirstSpot); }, 254},
          {"it stays open",
           [](Player& child) {
               child.wait(0.7);
               // A second tap on the same spot, after the first has had time to play out, must
               // leave the box at 254 and not close it or count it again.
               child.tap(kFirstSpot);
               child.wait(0.7);
           },
           254}}},
    };

    for (const auto& [scene, node, moments] : cases) {
        Harness run({.scene = std::string(scene)});
        Player child(run, Manner::Careful);
        const Node* found = nullptr; // Once there, it is followed wherever it goes.
        for (const auto& [what, reach, opacity] : moments) {
            reach(child);
            // Looked up after each moment until it is found, then never again. The node must
            // therefore live to the end of its case, even if its image or position changes.
            found = found ? found : node(run);
            EXPECT_EQ(found ? found->opacity() : -1, opacity) << scene << ": " << what;
        }
    }
}

} // namespace
} // namespace bw
