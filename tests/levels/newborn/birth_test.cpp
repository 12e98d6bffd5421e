/*
 * Checks the birth level at its edges: touches around the Done button, sub-scene numbers that are
 * unknown or change late, a puppy found too early, and a towel let go half-way. The tests choose a
 * sub-scene through the shared game state, rebuild the level and then act either as the child or
 * with raw touches. Sounds, particles and host calls are counted in the harness's recorder.
 */
#include "harness/playthrough.h"
#include "levels/newborn/birth_steps.h"
#include "state/game_state.h"
#include "state/scene_directory.h"

#include <gtest/gtest.h>

namespace bw::birth {
namespace {

class Birth : public testing::Test {
protected:
    void open(int subScene)
    {
        // The number has to be set before the scene is created, because a scene keeps to the one
        // it was built with.
        game.RSCENE_NO = subScene;
        engine().scenes.replace(CreateScene("View3"));
        harness.wait(0.1);
    }

    int moreGamesPages() const { return harness.recorder.count("host", "moreApps"); }

    // Declared before the child, which is constructed from it.
    Harness harness{{.scene = "View3"}};
    Player child{harness, Manner::Careful};
};

TEST_F(Birth, DoneTakesTheTouchesOfTheMoreGamesButtonBeneathIt)
{
    open(2);
    const Vec2 corner = child.find("UI_MoreGames.png");
    harness.tap(corner);
    ASSERT_EQ(moreGamesPages(), 1);

    findPuppy(child);
    harness.tap(corner);
    harness.wait(0.2);
    // Three taps land on or beside Done, yet one burst and a step from sub-scene 2 to 3 show that
    // only one of them counted.
    harness.tap(corner + Vec2{44, 0}); // Beside Done, which its bounce has shrunk.
    harness.tap(corner);
    harness.wait(3);

    EXPECT_EQ(moreGamesPages(), 1);
    EXPECT_EQ(harness.recorder.count("particle", "FullSComp.plist"), 1);
    EXPECT_EQ(game.RSCENE_NO, 3);
}

TEST_F(Birth, KeepsToTheSubSceneThatItBuilt)
{
    game.RSCENE_NO = 2;
    child.followHint({45, 236});
    harness.wait(1);
    EXPECT_EQ(child.skeleton("KVD_20419_mom_clinic").animation(), "Blood_temperature");
}

TEST_F(Birth, ArmsNothingForAnUnknownSubScene)
{
    open(0);
    harness.wait(2);
    child.drag({224, 0}, {400, 400});
    EXPECT_FALSE(child.seesHint());
}

TEST_F(Birth, APuppyFoundBeforeTheArmingCanBeSoughtAgainOnceArmed)
{
    open(2);
    harness.down({300, 400});
    harness.move({273, 380});
    harness.up({273, 380});
    harness.wait(1);
    EXPECT_TRUE(child.seesHint());

    // The first touch takes the hint away, and the window follows it off the puppy and back.
    const std::size_t bursts = harness.recorder.names("particle").size();
    // The drag starts away from the puppy and ends on it, so exactly one more burst is due.
    child.drag({600, 700}, {273, 380});
    EXPECT_FALSE(child.seesHint());
    harness.wait(1);
    EXPECT_EQ(harness.recorder.names("particle").size(), bursts + 1);

    child.tapOn("UI_Done.png");
    harness.wait(2);
    EXPECT_EQ(game.RSCENE_NO, 3);
}

TEST_F(Birth, ASpotTakesEighteenMovesHoweverOftenTheTowelIsLetGo)
{
    open(3);
    const Skeleton& puppy = child.skeleton("KVD_20419_V4_born");
    const auto rub = [this](int moves) {
        // Read afresh for each rub, since the touch hides the hint and a dry spot moves it on.
        const Hint shown = child.hint();
        harness.down(shown.from);
        for (int move = 1; move <= moves; ++move)
            harness.move(shown.to + Vec2{move, 0});
        harness.up(shown.to + Vec2{moves, 0});
    };

    rub(10);
    expectNothingAmiss(child);
    rub(7);
    // Ten and seven moves leave 0.15, which fits 0.05 a move. The eighteenth clears the rest at
    // once instead of leaving 0.10.
    EXPECT_NEAR(puppy.slotAlpha("water_drope_1"), 0.15, 0.001);
    rub(1);
    EXPECT_EQ(puppy.slotAlpha("water_drope_1"), 0);
    EXPECT_NEAR(child.hint().to.x, 292, 1);
}

} // namespace
} // namespace bw::birth
