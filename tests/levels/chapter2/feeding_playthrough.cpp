/*
 * Plays the meal to its end and checks what the Next button records.
 */
#include "harness/playthrough.h"
#include "levels/chapter2/feeding_steps.h"
#include "state/game_state.h"

namespace bw {
namespace {

void play(Player& child)
{
    const Settings& settings = engine().settings;
    // Read before the meal, since Level2 is set by the end either way, and LEVELV has to be 3 only
    // after a first finish.
    const bool firstFinish = !settings.getBool("Level2");
    feeding_steps::playWholeMeal(child);
    child.pressNext();
    child.expect(settings.getBool("Level2"), "the meal to be recorded as finished");
    child.expect(!firstFinish || settings.getInt("LEVELV") == 3, "the meal to be the latest level finished");
    child.expect(game.LEVEL_NO == 13, "the loading screen to be told of no listed level");
}

const Playthrough kFeeding{"RView3", "LoadingScreen", play};

} // namespace
} // namespace bw
