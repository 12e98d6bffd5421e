/*
 * Measures how long the mother's care level takes to arm its tools, and how many moves a wiping
 * needs. Times come from the harness's own clock, read before and after waiting for a tool's
 * opacity.
 */
#include "harness/player.h"
#include "levels/newborn/common/clinic_props.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(MotherCare, KeepsItsTimes)
{
    Harness run({.scene = "View2"});
    Player child(run, Manner::Careful);
    const auto timeUntilArmed = [&](std::string_view tool) {
        const Seconds start = run.time();
        child.waitUntil(tool, [&] { return run.sprites(tool).at(0)->opacity() == OpArmed; });
        return run.time() - start;
    };
    const Vec2 onTray{652, 35};
    EXPECT_NEAR(timeUntilArmed("KVD_120621_V2Tool1.png"), 0.75, 0.02);

    run.down(onTray);
    run.move({700, 1100});
    // The finger is at 1100, but the tool stops at 985.
    EXPECT_EQ(run.sprites("KVD_120621_V2UTool1.png").at(0)->position().y, 985);
    run.up({700, 1100});
    EXPECT_NEAR(timeUntilArmed("KVD_120621_V2Tool1.png"), 0.7, 0.02);

    run.down(onTray);
    // The finger is never lifted, so reaching the spot is enough to start the treatment that leads
    // to the second tool.
    run.move({280, 316});
    EXPECT_NEAR(timeUntilArmed("KVD_120621_V2Tool2.png"), 9.6, 0.02);
}

TEST(MotherCare, WipingEndsOnTheNinetyFirstMove)
{
    Wiping sweat;
    int moves = 0;
    for (; !sweat.done(); ++moves)
        sweat.rub();
    EXPECT_EQ(moves, 91);
}

} // namespace
} // namespace bw
