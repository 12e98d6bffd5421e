/*
 * Checks both sub-scenes of RView7, the basket and the park, mostly by measuring game time between
 * visible or audible changes. The harness starts the level in its first sub-scene, and enter
 * rebuilds it for another. Timings are chained: each measurement starts where the one before
 * ended, so the order of the checks matters.
 */
#include "harness/playthrough.h"
#include "levels/chapter2/walk/rview7.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw::walk {
namespace {

constexpr Vec2 kBall{445, 96};
constexpr Vec2 kBottle{94, 68};
constexpr Vec2 kStick{414, 118};

class WalkLevel : public testing::Test {
protected:
    void enter(int subScene)
    {
        // Set before the scene is created, because the level keeps to the sub-scene it was built
        // with.
        game.RSCENE_NO = subScene;
        engine().scenes.replace(RView7::createScene());
        child.waitForScene("RView7");
    }

    // Measures from the moment of the call, not from the start of the level.
    Seconds timeUntil(const Player::Condition& done)
    {
        const Seconds start = run.time();
        child.waitUntil("the next step", done);
        return run.time() - start;
    }

    int picks() const { return run.recorder.count("sound", kTapSound); }
    bool footsteps() const { return std::ranges::count(run.recorder.loops(), "WQF_250520_V5_GirlWalkSFX.mp3") > 0; }

    Harness run{{.scene = "RView7"}};
    Player child{run, Manner::Careful};
};

TEST_F(WalkLevel, CelebratesOnceInEachSubSceneAndWritesNoKey)
{
    const std::vector<std::string> storedAtLaunch = run.recorder.names("store");
    Playthrough::of("RView7").play(child);
    EXPECT_EQ(run.recorder.count("particle", "FullSComp.plist"), 2);
    EXPECT_EQ(run.recorder.names("store"), storedAtLaunch);
    EXPECT_EQ(game.LEVEL_NO, 7);
}

TEST_F(WalkLevel, OnlyTheObjectAskedForIsFetched)
{
    run.wait(1.5);
    run.tap(kBall); // She is still thinking of it.
    // The result is dropped; the call brings the game to the point where the ball is asked for, so
    // that the bottle is a wrong choice and not merely an early one.
    child.hint();
    run.tap(kBottle);
    EXPECT_EQ(picks(), 0);

    run.tap(kBall);
    EXPECT_NEAR(timeUntil([&] { return child.sees("WQF_250520_V7_BasketO1.png"); }), 6.5, 0.05);
    EXPECT_NEAR(timeUntil([&] { return child.seesHint(); }), 1.7, 0.05);
    EXPECT_EQ(child.hint().from, kBottle);
}

TEST_F(WalkLevel, TouchesGoToTheSubSceneThatWasBuilt)
{
    child.hint();
    // Changes the variable without rebuilding the scene, so the ball must still be answered as an
    // errand.
    game.RSCENE_NO = kPark;
    run.tap(kBall);
    EXPECT_EQ(child.skeleton("WQF_250520_p_1_walk").animation(), "Walk");
}

TEST_F(WalkLevel, AnUnknownSubSceneArmsNothing)
{
    enter(3);
    // Longer than the park needs for its first hint, which comes after 3.0 + 2.0 = 5.0 s, so a
    // late hint would be noticed.
    run.wait(6.0);
    run.tap(kBall);
    EXPECT_FALSE(child.seesHint());
    EXPECT_EQ(picks(), 0);
}

TEST_F(WalkLevel, TheParkKeepsItsTimes)
{
    enter(kPark);
    const Skeleton& girl = child.skeleton("WQF_250520_girl");
    EXPECT_NEAR(timeUntil([&] { return !footsteps(); }), 3.0, 0.05);
    EXPECT_NEAR(timeUntil([&] { return child.seesHint(); }), 2.0, 0.05);

    run.tap(kStick); // Let go too soon.
    EXPECT_NEAR(timeUntil([&] { return child.seesHint(); }), 0.7, 0.05);
    EXPECT_TRUE(child.sees("WQF_250520_V7_Stick.png"));

    // There is no release after this: the stick is held while the dogs leave and the girl walks
    // on.
    run.down(kStick);
    run.move({504, 595});
    EXPECT_NEAR(timeUntil([&] { return footsteps(); }), 0.5 + 3.7, 0.05);
    for (const char* dog : {"WQF_250520_p_3", "WQF_250520_p_4", "WQF_250520_p_5"})
        EXPECT_FALSE(run.onScreen(&child.skeleton(dog))) << dog;
    EXPECT_NEAR(timeUntil([&] { return !girl.visible(); }), 3.0, 0.05);
    EXPECT_FALSE(footsteps());
}

} // namespace
} // namespace bw::walk
