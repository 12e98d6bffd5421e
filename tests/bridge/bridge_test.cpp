/*
 * Checks both directions of the talk between the game and its host: answers are planted in the
 * harness's recorder and read through the bridge, and calls to the host are read back from the
 * recorder's events. Each test starts a Harness of its own, but the level order lands in the
 * global game state.
 */
#include "bridge/activity.h"
#include "harness/harness.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <thread>

namespace bw {
namespace {

TEST(Bridge, OneUnusableAnswerSpoilsTheWholeLevelOrder)
{
    // "8" repeats the slot that level 3 was given before it, and "1" the one that level 10 is given after it.
    const std::pair<std::string, int> cases[] = {{"  3", 3}, {"3rd", 3}, {"+3", 3},          {"abc", 0}, {"", 0},
                                                 {"0", 0},   {"11", 0},  {"99999999999", 0}, {"8", 0},   {"1", 0}};
    // One run serves all the cases, so a refused order must also undo the one before it: after
    // "+3", "abc" brings level 1 back from 10 to 1.
    Harness run({});
    for (const auto& [answer, slot] : cases) {
        run.recorder.answers.levelOrder = {"10", "9", "8", answer, "6", "5", "4", "7", "2", "1"};
        ReadLevelOrder();
        EXPECT_EQ(game.RemoteLevelPos[1], slot ? 10 : 1) << answer;
        EXPECT_EQ(game.RemoteLevelPos[4], slot ? slot : 4) << answer;
        EXPECT_EQ(game.RemoteLevelPos[10], slot ? 1 : 10) << answer;
    }
}

TEST(Bridge, ReadsTheHostsAnswers)
{
    Harness run({});
    auto& answers = run.recorder.answers.byMethod;
    for (const std::string answer : {"YES", "yes", "YES ", "YESTERDAY", ""}) {
        answers["isIconLoaded"] = answer;
        EXPECT_EQ(Pluvex::isIconADLoaded(), answer == "YES");
    }
    for (const auto& [answer, height] : {std::pair{" 50px", 50}, {"-5", -5}, {"tall", 0}, {"", 0}}) {
        answers["bannerHeight"] = answer;
        EXPECT_EQ(Pluvex::getBannerHeight(), height);
    }
}

TEST(Bridge, PlacesTheIconAdInScreenPixels)
{
    Harness run({.size = {1536, 2048}});
    Pluvex::showIconAd(100, 520, 100, 95);
    // The point is the advert's centre and the scale is 2: x is 200 - 100 = 100, and y, counted
    // from the top, is 2048 - 1040 - 95 = 913.
    EXPECT_EQ(run.recorder.events.back().arguments, (HostArguments{100, 913, 200, 190}));
    Pluvex::hideIconAd();
    EXPECT_EQ(run.recorder.events.back().arguments, (HostArguments{0, 2048, 0, 0}));
}

TEST(Bridge, ARewardReachesWhoeverListensOnTheEnginesThread)
{
    struct Listener final : PluvexRewardListener {
        void onRewardAdLoaded() override { heard += 'l'; }
        void onRewardAdFailedToLoad() override { heard += 'f'; }
        void onUserEarnedReward() override { heard += 'e'; }
        std::string heard;
    };
    // Joining at once keeps the events in order, though none comes from the engine's thread.
    const auto send = [](RewardEvent event) { std::thread(Pluvex::postRewardEvent, event).join(); };

    Harness run({});
    auto first = std::make_unique<Listener>();
    auto second = std::make_unique<Listener>();
    Pluvex::setPluvexRewardListener(first.get());
    for (const RewardEvent event : {RewardEvent::Loaded, RewardEvent::FailedToLoad, RewardEvent::Earned})
        send(event);
    // The three events were posted under the first listener, yet go to the one set when the engine
    // runs.
    Pluvex::setPluvexRewardListener(second.get());
    first.reset();
    run.wait(0.1);
    EXPECT_EQ(second->heard, "lfe");
    EXPECT_TRUE(game.LockManage);

    send(RewardEvent::Earned);
    second.reset();
    run.wait(0.1); // The sanitizer would catch a call into the listener that is gone.
}

} // namespace
} // namespace bw
