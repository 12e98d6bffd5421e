/*
 * Plays RView2 through to LoadingScreen with the shared bath steps, then checks the settings and
 * the level number they leave behind.
 */
#include "harness/playthrough.h"
#include "levels/chapter2/washing_steps.h"
#include "state/game_state.h"

namespace bw {
namespace {

void play(Player& child)
{
    const Settings& settings = engine().settings;
    // Read before the bath sets the key, because a repeated bath does not write LEVELV again.
    const bool firstFinish = !settings.getBool("Level1");
    washing_steps::batheThePuppy(child);
    child.expect(settings.getBool("Level1"), "the bath to be recorded as finished");
    child.expect(!firstFinish || settings.getInt("LEVELV") == 2, "the bath to be the latest level finished");
    child.expect(game.LEVEL_NO == 12, "the loading screen to be told of no listed level");
}

const Playthrough kWashing{"RView2", "LoadingScreen", play};

} // namespace
} // namespace bw
