/*
 * Plays the level once with each toy, the ball first and then the other three from the tray, and
 * leaves by the Next button.
 */
#include "harness/playthrough.h"
#include "play_steps.h"

namespace bw::play {
namespace {

void doTwoTricks(Player& child, std::string_view caption)
{
    for (const Seconds moment : {0.5, 1.2}) {
        child.followHint();
        child.watch(moment, caption);
    }
}

void playWithEveryToy(Player& child)
{
    child.followHint();
    doTwoTricks(child, "the ball");

    choose(child, Toy::Skateboard);
    child.followHint();
    child.watch(0.5, "pushing off");
    child.watch(6.0, "gliding back");
    child.watch(9.5, "passing close by");

    choose(child, Toy::Teddy);
    doTwoTricks(child, "the teddy");

    choose(child, Toy::Disc);
    // No hint is followed for the disc, as choosing it is enough to start its trick.
    child.watch(0.7, "the disc flies");
    child.watch(0.7, "caught");
    child.watch(1.2, "showing off");
    child.pressNext();
}

const Playthrough kPlay{"RView4", "LoadingScreen", playWithEveryToy};

} // namespace
} // namespace bw::play
