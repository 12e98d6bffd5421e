/*
 * Plays the birth level from the first cuff to the Next button: the mother's treatment, then the
 * search for the puppy, then the drying. Most steps follow whatever hint is on screen instead of
 * naming a tool, so their order here has to match the order in which the game offers them. Timed
 * watches carry the captions, while sprite opacities, bar percentages and skeleton slots decide
 * when a rub is over.
 */
#include "engine/progress_bar.h"
#include "engine/text.h"
#include "harness/playthrough.h"
#include "levels/newborn/birth_steps.h"

namespace bw::birth {
namespace {

void treat(Player& child, Vec2 tip, Seconds takes, std::string_view caption)
{
    child.followHint(tip);
    child.watch(takes, caption);
}

void getHerReady(Player& child)
{
    treat(child, {45, 236}, 0.5, "cuff on");
    treat(child, {0, 0}, 0.4, "first pump");
    treat(child, {0, 0}, 1.6, "second pump");
    treat(child, {0, 236}, 1.6, "juice");
    child.watch(4.0, "she asks for the curtain");
    treat(child, {0, 0}, 1.2, "drawing the curtain");
    child.watch(2.0, "behind the curtain");
    treat(child, {0, 0}, 1.7, "drawing it back");
    child.followHint();
}

void operate(Player& child)
{
    // All four are looked up before the first treatment and used much later, so they must exist
    // when the level opens and outlive the operation.
    const Sprite* tincture = child.game.sprites("KVD_120621_V3TincherDrop.png").front();
    const Sprite* cream = child.game.sprites("KVD_120621_V2Cream.png").front();
    const auto& bar = dynamic_cast<ProgressBar&>(*child.game.sprites("KVD_120621_CMNPBMid.png").front());
    const auto& trace = dynamic_cast<ProgressBar&>(*child.game.sprites("KVD_120621_LevelLvlTool2Obj.png").front());

    getHerReady(child);
    treat(child, {0, 111}, 2.4, "the puppy's heartbeat");
    child.wait(1.0);
    child.expect(trace.percent() == 100, "the heartbeat stays on the monitor as it goes");
    child.rubAsHinted([&] { return tincture->opacity() >= 245; }, {5, 189});
    child.watch(0.5, "tincture");
    treat(child, {0, 0}, 0.9, "injection");
    treat(child, {0, 0}, 0.5, "soothing");
    child.rubAsHinted([&] { return bar.percent() == 100; });
    treat(child, {184, 261}, 0.5, "second cuff on");
    child.followHint();
    treat(child, {0, 0}, 1.6, "second reading");
    treat(child, {-193, 0}, 0.9, "cream");
    // This hand only wiggles on the cream, too little to be read as a drag.
    child.waitUntil("the rubbing hand", [&] { return child.seesHint(); });
    // With the dollop as both start and only waypoint the finger stays on the cream, and the
    // sprite's opacity reaching 0 ends the rub.
    const Vec2 dollop = child.middleOf(cream);
    child.rub(dollop, {dollop}, [&] { return cream->opacity() == 0; });
    treat(child, {0, 0}, 1.4, "the line");
    treat(child, {0, 0}, 1.6, "the light");
    treat(child, {0, 200}, 0.3, "torch");
}

void dryPuppy(Player& child)
{
    const Skeleton& puppy = child.skeleton("KVD_20419_V4_born");
    for (int spot = 1; spot <= 4; ++spot) {
        // The slot names count from 1, so the first pass rubs until "water_drope_1" has faded out
        // completely.
        child.rubAsHinted([&] { return puppy.slotAlpha(numbered("water_drope_%d", spot)) == 0; });
        child.watch(0.2, "a spot is dry");
    }
}

void waitForSubScene(Player& child, std::string_view background)
{
    // Seeing the background is not enough, since it can be on screen while the scenes are still
    // changing.
    child.waitUntil(background, [&] { return child.sees(background) && !engine().scenes.changing(); });
}

void play(Player& child)
{
    operate(child);
    waitForSubScene(child, "KVD_20419_V4_BFront.png");
    findPuppy(child);
    child.tapOn("UI_Done.png");
    child.watch(1.4, "found");
    waitForSubScene(child, "KVD_120621_V3S3BG.png");
    dryPuppy(child);
    child.pressNext();
}

const Playthrough kBirth{"View3", "LoadingScreen", play};

} // namespace

void findPuppy(Player& child)
{
    // The hint is copied before the drag because the first touch takes it away.
    const Hint shown = child.hint();
    child.drag(shown.from, shown.via);
    child.watch(0.7, "there it is");
}

} // namespace bw::birth
