/*
 * Tests what finishing the play level stores, when its celebration comes, and how a skateboard
 * ride runs. Toys are chosen from the tray, which has to be open again before the next choice, so
 * the helpers wait for it. The two tests about finishing borrow the whole playthrough, looked up
 * by its scene.
 */
#include "harness/playthrough.h"
#include "play_steps.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

namespace bw::play {
namespace {

class PlayLevel : public testing::Test {
protected:
    void playWith(Toy toy, int taps)
    {
        choose(child, toy);
        for (int tap = 0; tap < taps; ++tap)
            child.followHint();
        waitForTray(child);
    }

    int celebrations()
    {
        run.wait(2.0);
        // The recorder isn't cleared between calls, so this is the total so far, and a second 1
        // means that nothing new was set off.
        return run.recorder.count("particle", "FullSComp.plist");
    }

    Harness run{{.scene = "RView4"}};
    Player child{run, Manner::Careful};
};

TEST_F(PlayLevel, NextRecordsTheFirstFinish)
{
    Playthrough::of("RView4").play(child);
    EXPECT_TRUE(engine().settings.getBool("Level3"));
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 4);
    EXPECT_EQ(game.LEVEL_NO, 14);
}

TEST_F(PlayLevel, ALaterFinishWritesNoKey)
{
    engine().settings.set("Level3", true);
    engine().settings.set("LEVELV", 6);
    Playthrough::of("RView4").play(child);
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 6);
}

TEST_F(PlayLevel, EndsOnceWhenEveryToyHasBeenPlayedInAnyOrder)
{
    playWith(Toy::Disc, 0);
    playWith(Toy::Teddy, 2);
    playWith(Toy::Ball, 2);
    // The second go with the ball makes four rounds with only three toys, so the end must depend
    // on the toys and not on the rounds.
    playWith(Toy::Ball, 2);
    EXPECT_EQ(celebrations(), 0);
    EXPECT_FALSE(child.sees("UI_Next.png"));

    playWith(Toy::Skateboard, 1);
    EXPECT_EQ(celebrations(), 1);
    playWith(Toy::Teddy, 2);
    EXPECT_EQ(celebrations(), 1);
    EXPECT_TRUE(child.sees("UI_Next.png"));
}

TEST_F(PlayLevel, ATapAtTheFingertipStartsEachRideFacingRight)
{
    const Skeleton& skater = child.skeleton("WQF_250520_p_1_skate");
    for (int ride = 0; ride < 2; ++ride) {
        choose(child, Toy::Skateboard);
        child.followHint();
        ASSERT_EQ(skater.animation(), "Skateboard_1");
        // Checked on both rides, since the second must not start with a flip left over from the
        // first.
        EXPECT_EQ(skater.scale().x, 1);

        const Seconds start = run.time();
        child.tapOn("WQF_250520_V4_PanTool4.png"); // The tray is closed.
        child.waitUntil("the ride's end", [&] { return !skater.visible(); });
        // A ride lasts two runs of Skateboard_1 and 23 s more: if the animation took 2 s, that
        // would be 27 s.
        EXPECT_NEAR(run.time() - start, 2 * skater.lengthOf("Skateboard_1") + 23, 0.05);
    }
    EXPECT_EQ(run.recorder.count("particle", "WQF_250520_V4_ChakkarPar.plist"), 0);
}

} // namespace
} // namespace bw::play
