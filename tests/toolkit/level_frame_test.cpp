// The frame, through the first level.
#include "harness/player.h"
#include "toolkit/level_frame.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

constexpr Vec2 kLevelMenu{60, 1070};
constexpr Vec2 kNewGame{180, 1070};
// Answers in the popup that the back key opens: kYes leaves for NewLevelScreen, kNo returns to the
// level.
constexpr Vec2 kYes{144, 240};
constexpr Vec2 kNo{624, 240};

class Frame : public testing::Test {
protected:
    LevelFrame& level() { return dynamic_cast<LevelFrame&>(run.layer()); }
    bool musicPlays() { return !run.recorder.sounds.at(game.soundID).paused; }

    // Declared before child, which is built on it and must be destroyed first.
    Harness run{{.scene = "View2"}};
    Player child{run, Manner::Careful};
};

// The two loops are the background music and the level's own; Yes must end the second and let the
// first play on.
TEST_F(Frame, ALoopSurvivesAPopupButNotTheLevel)
{
    level().loopSound.start("KVD_120621_V2Babymusic.mp3");
    run.back();
    EXPECT_FALSE(musicPlays());
    run.tap(kNo);
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(run.recorder.loops().size(), 2U);

    run.back();
    run.tap(kYes);
    EXPECT_EQ(run.scene(), "NewLevelScreen");
    EXPECT_EQ(engine().scenes.depth(), 1U);
    EXPECT_EQ(run.recorder.loops().size(), 1U);
    EXPECT_TRUE(musicPlays());
}

TEST_F(Frame, ALevelChosenInThePopupTakesTheOldLevelsLoopAway)
{
    level().loopSound.start("KVD_120621_V2Babymusic.mp3");
    run.tap(kNewGame);
    child.waitForScene("PopupLevelScreen");
    run.wait(0.5);
    child.tapOn("ZE_LevelView_2.png");
    child.waitForScene("View5");
    EXPECT_EQ(run.recorder.loops(), std::vector<std::string>{"KVD_31719_UI_BackgroundSound.mp3"});
    EXPECT_TRUE(musicPlays());
}

// A loop that never started has no sound of its own, and must not act on the music's id instead.
TEST_F(Frame, StoppingASoundThatNeverStartedLeavesTheMusicAlone)
{
    const SoundId music = game.soundID;
    LoopSound spare;
    spare.stop();
    level().loopSound.pause();
    level().loopSound.stop();
    level().run(SoundAction::create("chat.mp3", 0.5));
    level().stopActions();
    EXPECT_EQ(game.soundID, music);
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(run.recorder.loops().size(), 1U);
}

TEST_F(Frame, APopupDueDuringAChangeOfSceneIsDroppedAndTheSoundComesBack)
{
    run.tap(kLevelMenu);
    EXPECT_FALSE(musicPlays());
    LevelFrame::GoToNextLevel();
    run.recorder.events.clear();
    child.waitForScene("LoadingScreen");
    run.wait(0.5);
    EXPECT_EQ(engine().scenes.depth(), 1U);
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(run.recorder.count("host", "isIconLoaded"), 0); // Nor did the popup ask for its advert.
}

TEST_F(Frame, TwoPopupsDueTogetherOpenOneAndTwoPopsCloseOne)
{
    // The second tap comes 28/60 s after the first, before the first popup has opened; depth 2 is
    // the level plus one popup.
    run.tap(kNewGame);
    run.wait(28.0 / 60);
    run.tap(kLevelMenu);
    run.wait(1);
    EXPECT_EQ(engine().scenes.depth(), 2U);
    run.tap({703, 843});
    EXPECT_TRUE(musicPlays());

    // The back key and the tap on No both ask the same popup to close; a second pop would take the
    // level away too.
    run.back();
    engine().input.backKey();
    run.tap(kNo);
    EXPECT_EQ(run.scene(), "View2");
}

TEST_F(Frame, AWaitCutShortByTheBackKeyOpensItsPopupOnceTheFirstCloses)
{
    for (const auto& [button, popup] : {std::pair{kLevelMenu, "Ad_Popup"}, {kNewGame, "PopupLevelScreen"}}) {
        run.tap(button);
        run.back();
        EXPECT_EQ(run.scene(), "Ad_Popup");
        run.tap(kNo);
        run.wait(1);
        EXPECT_EQ(run.scene(), popup);
        EXPECT_FALSE(musicPlays());
        run.back();
        // If the back key has not closed the popup, this tap does, so that the next round starts
        // from the level.
        if (run.scene() != "View2")
            run.tap({703, 843});
        EXPECT_EQ(run.scene(), "View2");
        EXPECT_TRUE(musicPlays());
    }
}

TEST_F(Frame, StayingJustAfterTappingAnotherLevelKeepsThePlaceInTheOrder)
{
    for (const Callback& stay : {Callback([this] { run.tap(kNo); }), Callback([this] { run.back(); })}) {
        run.back();
        run.tap({625, 20});
        // Shows that the tap chose another level; had it missed, LEVEL_NO would stay 1 and the
        // checks below would prove nothing.
        ASSERT_EQ(game.LEVEL_NO, 3);
        stay();
        run.wait(1);
        EXPECT_EQ(run.scene(), "View2");
        EXPECT_EQ(game.LEVEL_NO, 1);
        EXPECT_EQ(game.CURRENTLEVEL, 1);
    }
}

TEST_F(Frame, TheLevelMenuOpensWhateverTheLevelStops)
{
    run.tap(kLevelMenu);
    // Spares plain nodes, so the popup still opens only if its wait runs on one of those or
    // outside the nodes.
    for (Node* node : run.nodes())
        if (node->kind() != "node")
            node->stopActions();
    run.wait(0.2);
    EXPECT_EQ(run.scene(), "Ad_Popup");
}

TEST_F(Frame, NextFollowsTheHostsOrder)
{
    // slots gives each level's place in the order, by level number; entries left out are 0.
    struct Case {
        std::array<int, 20> slots;
        int slotLeft;
        int nextLevel;
    };
    // In the first row slot 3 is left, so slot 4 is sought; index 3 holds it, which makes level 3
    // next. In the second, slot 10 is the last one filled, and level 11 is expected.
    const Case cases[] = {
        {{0, 3, 1, 4, 2, 5, 6, 7, 8, 9, 10}, 3, 3},
        {{0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 11},
        {{0, 1, 5, 2, 2, 5, 6, 7, 8, 9, 10}, 1, 3}, // The first of two that share a slot.
        {{0, 1, 3, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 1}, // Nobody has the slot: the same level again.
    };
    for (const Case& order : cases) {
        game.RemoteLevelPos = order.slots;
        game.CURRENTLEVEL = order.slotLeft;
        game.LEVEL_NO = 1;
        LevelFrame::GoToNextLevel();
        EXPECT_EQ(game.LEVEL_NO, order.nextLevel);
        EXPECT_TRUE(engine().settings.getBool(numbered("MAINLEVEL%d_OPEN", order.nextLevel)));
    }
}

TEST_F(Frame, ABannerSqueezesTheLevelOnceAndTapsStillLand)
{
    // Set while the level is already open, so the height must be picked up during play. Squeezing
    // twice would give 0.75 * 0.75 = 0.5625.
    run.recorder.answers.byMethod["bannerHeight"] = "48";
    run.wait(3);
    EXPECT_FLOAT_EQ(run.layer().scale().y, 0.75);
    run.tap(kLevelMenu);
    child.waitForScene("Ad_Popup");
}

TEST_F(Frame, StepBurstsNeverSpeakAndTheSwitchSilencesTheRest)
{
    run.recorder.events.clear();
    level().burst({0, 0});
    EXPECT_EQ(run.recorder.names("sound").size(), 1U);
    Node* idle = level().add<Node>();
    Gen.PlayCompPar(idle, {0, 0}, true);
    Gen.PlayCompPar(idle, {0, 0}, true);
    EXPECT_EQ(run.recorder.names("sound").size(), 4U);

    // With MUSIC at 0 the count stays at 4, while the particles and the place of UI_Next show that
    // celebrate() still ran.
    game.MUSIC = 0;
    level().celebrate();
    run.wait(1.5);
    EXPECT_EQ(run.recorder.names("sound").size(), 4U);
    EXPECT_EQ(run.recorder.count("particle", "FullSComp.plist"), 1);
    EXPECT_EQ(level().UI_Next->position(), Vec2(700, 960));
}

} // namespace
} // namespace bw
