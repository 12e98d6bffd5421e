/*
 * Plays RView1 through to RView2 with the shared steps, and checks that mending the clock leaves
 * the number of "store" events as it was at the start.
 */
#include "harness/playthrough.h"
#include "levels/chapter2/waking_steps.h"

namespace bw {
namespace {

using namespace waking_steps;

void play(Player& child)
{
    const std::size_t keysWritten = child.game.recorder.names("store").size();
    wakeAndComfort(child);
    mendClock(child, 5);
    child.watch(0.45, "mended");
    child.watch(2.8, "ticking");
    child.expect(child.game.recorder.names("store").size() == keysWritten, "waking the puppy to write no key");
}

const Playthrough kWaking{"RView1", "RView2", play};

} // namespace
} // namespace bw
