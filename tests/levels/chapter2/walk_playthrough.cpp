/*
 * Plays RView7 through to NewLevelScreen: three errands fill the basket, then a single hint sends
 * the dogs off in the park. The steps advance by fixed times, except that the park's start is
 * recognised by its background.
 */
#include "harness/playthrough.h"

namespace bw {
namespace {

void packBasket(Player& child)
{
    for (int errand = 0; errand < 3; ++errand) {
        child.watch(1.3, "she thinks of something");
        child.followHint();
        child.watch(1.6, "fetching");
        child.watch(1.6, "picked up");
        child.watch(1.6, "carrying");
        child.wait(1.3);
    }
    child.watch(1.9, "all packed");
}

void shooDogs(Player& child)
{
    child.waitUntil("the park", [&] { return child.sees("WQF_250520_V7_R2BG.png"); });
    child.watch(1.5, "out for a walk");
    child.followHint();
    child.watch(0.7, "shoo");
    child.watch(0.9, "off they trot");
    child.watch(4.0, "walking on");
}

void play(Player& child)
{
    packBasket(child);
    shooDogs(child);
    child.pressNext();
}

const Playthrough kWalk{"RView7", "NewLevelScreen", play};

} // namespace
} // namespace bw
