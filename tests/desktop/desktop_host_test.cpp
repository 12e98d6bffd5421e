// The desktop's stand-ins for the phone's services, through the bridge that the game calls.
#include "bridge/activity.h"
#include "bridge/pluvex.h"
#include "desktop/desktop_host.h"
#include "state/game_state.h"
#include "support/sandbox.h"

#include <chrono>
#include <thread>

namespace bw {
namespace {

using Clock = std::chrono::steady_clock;

// The fixture is both the application that the engine launches and the listener for rewards. The
// engine is declared after all that it is built from, and so it is destroyed before them.
class Desktop : public testing::Test, private Application, public PluvexRewardListener {
protected:
    Desktop()
    {
        // The sink is set before the launch, so that whatever the launch logs is sorted too.
        setLogSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Detail ? details : problems).emplace_back(line);
        });
        engine.launch(*this);
        Pluvex::setPluvexRewardListener(this);
    }
    // The sink holds a pointer to this fixture, and the lists it fills are destroyed right after
    // this body.
    ~Desktop() override { setLogSink({}); }

    void onRewardAdLoaded() override { heard += 'l'; }
    void onRewardAdFailedToLoad() override { heard += 'f'; }
    void onUserEarnedReward() override { heard += 'e'; }

    std::vector<std::string> details;
    std::vector<std::string> problems;
    std::string heard;
    TemporaryFolder data;
    DiskFiles files{defaultPackFolder(), data.path()};
    NullRenderer blind{{576, 960}};
    Recorder speaker;
    DesktopHost host{false};
    Engine engine{{blind, speaker, files, host}, 1};

private:
    void onLaunch() override { engine.scenes.replace(makeScene<Layer>("first")); }
    void onBackground() override {}
    void onForeground() override {}
};

TEST_F(Desktop, AnswersAsAPhoneThatShowsNoAdverts)
{
    EXPECT_EQ(host.platform(), TargetPlatform::Android);
    EXPECT_TRUE(Pluvex::isInterstitalADLoaded());
    EXPECT_FALSE(Pluvex::isIconADLoaded());
    EXPECT_FALSE(Pluvex::isOverlayADLoaded());
    EXPECT_EQ(Pluvex::getBannerHeight(), 0);
    EXPECT_EQ(AdSponsor::Show_Level_No(0), "");
    ReadLevelOrder();
    // With empty answers for the order, each level keeps its own number.
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(game.RemoteLevelPos[level], level);
}

TEST_F(Desktop, GrantsARewardedVideoASecondAfterItIsAskedFor)
{
    // Taken before the request, so that the time measured is never shorter than the host's own
    // wait.
    const Clock::time_point asked = Clock::now();
    Pluvex::showRewardAds();
    // Still short of the second, so a reward that came early would be heard in this step.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    engine.step();
    EXPECT_EQ(heard, "");
    // The limit of ten seconds makes a reward that never comes a failure and not a hang.
    while (heard.empty() && Clock::now() - asked < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.step();
    }
    EXPECT_EQ(heard, "e");
    EXPECT_GE(Clock::now() - asked, std::chrono::seconds(1));
}

TEST_F(Desktop, LogsItsCallsAsDetailsAndOpensNoLinkUnlessAllowed)
{
    Pluvex::showMoreApps();
    // The log shows the position as its number, 1.
    Pluvex::showRectangleBanner(Pluvex::rectangleBannerPostion::LevelList);
    host.startAnalytics();
    host.reportScreen("Bath");
    host.openUrl("https://example.org/channel");
    EXPECT_EQ(details, (std::vector<std::string>{"host: moreApps", "host: showRectangleBanner 1", "analytics: started",
                                                 "analytics: screen Bath", "link: https://example.org/channel"}));
    EXPECT_EQ(problems, std::vector<std::string>{});
}

} // namespace
} // namespace bw
