/*
 * Plays the shell from launch to the opening of a level on the harness's own clock, and checks
 * when scenes change, what is stored and which sounds, pages and host calls are recorded.
 * Expectations read the global `game` and `engine()` as well as the harness, so each run has to be
 * alive while they are checked.
 */
#include "harness/player.h"
#include "state/game_state.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;

// Counts from the moment of the call, not from launch, so waits and taps made earlier are left
// out. The limit of 70 leaves room for the longest wait measured here, the splash's 60 s.
Seconds timeUntil(Harness& run, std::string_view scene)
{
    const Seconds start = run.time();
    Player(run, Manner::Careful)
        .waitUntil(
            scene, [&] { return run.scene() == scene; }, 70);
    return run.time() - start;
}

TEST(Launch, FitsTheDesignToTheScreen)
{
    const std::pair<Size, Size> cases[] = {
        {{1080, 1920}, {768, 1024}}, {{1920, 1080}, {1024, 768}}, {{500, 500}, {500, 500}}};
    for (const auto& [screen, design] : cases) {
        const Harness run({.size = screen});
        EXPECT_EQ(engine().visibleSize(), design);
        // A square screen is not wider than it is high, so 500 by 500 takes the upright scale, (1,
        // 0.8).
        EXPECT_EQ(run.layer().scale(), design.width > design.height ? Vec2(0.8, 1) : Vec2(1, 0.8));
    }
    const Harness run({.scene = "View2", .host = {.platform = TargetPlatform::Other}});
    EXPECT_EQ(run.sprites("UI_Level.png").at(0)->position(), Vec2(60, 950));
}

TEST(Launch, ALevelOpenedByNameStandsWhereATapWouldHaveLeftIt)
{
    {
        // The order puts level 2 in the first slot, so opening View5 gives level number 2 but
        // current slot 1. The block ends this run before the next one starts, as both are read
        // through the same globals.
        const Harness run(
            {.scene = "View5", .host = {.levelOrder = {"2", "1", "3", "4", "5", "6", "7", "8", "9", "10"}}});
        EXPECT_EQ(game.LEVEL_NO, 2);
        EXPECT_EQ(game.CURRENTLEVEL, 1);
        EXPECT_EQ(game.RSCENE_NO, 1);
        EXPECT_EQ(game.RemoteLevelPos[1], 2);
        EXPECT_TRUE(engine().settings.getBool("MAINLEVEL7_OPEN"));
        EXPECT_EQ(run.recorder.loops(), std::vector<std::string>{"KVD_31719_UI_BackgroundSound.mp3"});
    }
    // A scene outside the level order gets zero for both numbers. With no order given, slot 10
    // holds level 10.
    const Harness unlisted({.scene = "RView1"});
    EXPECT_EQ(game.LEVEL_NO, 0);
    EXPECT_EQ(game.CURRENTLEVEL, 0);
    EXPECT_EQ(game.RemoteLevelPos[10], 10);
}

TEST(Splash, WaitsAMinuteForAnInterstitialThatNeverComes)
{
    for (const auto& [answer, length] : {std::pair{"YES", 5.95}, {"NO", 60.0}}) {
        Harness run({.host = {.byMethod = {{"isLoadinterstitialAd", answer}}}});
        EXPECT_NEAR(timeUntil(run, "MainScreen"), length, 1e-6);
        EXPECT_EQ(run.recorder.count("host", "AppOpenMethod"), 1);
    }
}

TEST(Home, SwitchesTheSoundAndQuitsOnlyUntilPlayIsTapped)
{
    Harness run({.scene = "MainScreen"});
    Player child(run, Manner::Careful);
    run.wait(0.9);
    // Tapped by position at 0.9 s, too early to count: the sound and play buttons are still there
    // to be tapped afterwards.
    run.tap(child.middleOf(child.visible("KVD_120621_MSPlayBtn.png")));
    run.wait(2);
    child.tapOn("KVD_120621_MSSound1.png");
    EXPECT_EQ(run.recorder.sounds.at(game.soundID).volume, 0);

    // Forgets the sounds made so far, so the last check covers only the play tap and what follows,
    // which must be silent with the sound off.
    run.recorder.events.clear();
    child.tapOn("KVD_120621_MSPlayBtn.png");
    run.back();
    child.waitForScene("NewLevelScreen");
    EXPECT_FALSE(engine().quitRequested());
    EXPECT_TRUE(run.recorder.names("sound").empty());
}

TEST(Home, TheBackKeyQuits)
{
    Harness run({.scene = "MainScreen"});
    run.back();
    EXPECT_TRUE(engine().quitRequested());
}

TEST(Home, TheChannelButtonOpensTheConfiguredPageOnceItHasSettled)
{
    Harness run({.scene = "MainScreen"});
    Player child(run, Manner::Careful);
    game.MUSIC = 0;
    run.wait(1);
    // Three taps with pauses of 0.1 s and 0.5 s between them open only two pages, so one that
    // comes too soon after another is dropped.
    for (const Seconds pause : {0.1, 0.5}) {
        child.tapOn("Common_Channel_Button.png");
        run.wait(pause);
    }
    child.tapOn("Common_Channel_Button.png");
    EXPECT_EQ(run.recorder.names("url"), std::vector<std::string>(2, BRAMBLEWAY_CHANNEL_URL));
    EXPECT_EQ(run.recorder.count("sound", "chat.mp3"), 2);
    EXPECT_EQ(run.recorder.count("sound", "Other button.mp3"), 0);
}

TEST(LevelLists, ATapOpensTheLevelInThatSlotAndTakesItsBadge)
{
    Harness run(
        {.scene = "NewLevelScreen", .host = {.levelOrder = {"2", "1", "3", "4", "5", "6", "7", "8", "9", "10"}}});
    const Vec2 secondSlot{545, 430};
    run.wait(2.4);
    run.tap(secondSlot);
    run.wait(0.1);
    run.tap(secondSlot);
    // This tap lands on the first slot while the second is already opening, and must not change
    // the choice: the current level stays 2. The second slot holds level 1 in this order, hence
    // the count under LevelPlay1.
    run.tap({220, 430});
    EXPECT_NEAR(timeUntil(run, "View2"), 0.45, 1e-6);
    EXPECT_EQ(game.CURRENTLEVEL, 2);
    EXPECT_EQ(engine().settings.getInt("LevelPlay1"), 1);

    run.back();
    for (const Sprite* badge : run.sprites("NewTag_1.png"))
        EXPECT_EQ(badge->visible(), badge->parent()->tag() != 1);
}

TEST(Loading, CountsTheComingLevelAndClearsTheAdvertsAsItOpens)
{
    Harness run({.scene = "LoadingScreen"});
    run.wait(4.6);
    run.tap({125, 20});
    // Only host calls made from here on are compared, and ElementsAre wants exactly these, in this
    // order.
    run.recorder.events.clear();
    timeUntil(run, "View2");
    EXPECT_EQ(engine().settings.getInt("LevelPlay1"), 2);
    EXPECT_THAT(run.recorder.names("host"),
                ElementsAre("hideNativeAds", "rectangleBannerHide", "bannerAdTop", "showIconAd", "bannerHeight"));
}

} // namespace
} // namespace bw
