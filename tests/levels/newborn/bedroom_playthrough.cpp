/*
 * Plays the bedroom to its end: after the shared steps it turns both clock hands to bedtime,
 * follows the hand once more and presses Next.
 */
#include "harness/playthrough.h"
#include "levels/newborn/bedroom_steps.h"

namespace bw {
namespace {

using namespace bedroom_steps;

void play(Player& child)
{
    playUpToTheClock(child);
    child.drag(kNine, kTwelve);
    child.watch(0.5, "one hand set");
    child.drag(kThree, kSix);
    child.watch(0.4, "bedtime");
    child.followHint();
    child.watch(1.2, "asleep");
    child.pressNext();
}

const Playthrough kBedroom{"View1", "LoadingScreen", play};

} // namespace
} // namespace bw
