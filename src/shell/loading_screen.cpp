/*
 * Fills a bar for eight seconds while ads, the rating prompt and the play count follow on timers.
 * The time-out and a tap in the level strip both end in ReplaceScreen, so the ads are put away in
 * the same manner either way.
 */
#include "shell/loading_screen.h"

#include "bridge/activity.h"
#include "shell/loading_bar.h"

namespace bw {
namespace {

constexpr Seconds kLoadingTime = 8.0;

void countComingLevel()
{
    // Level 0 stands for the level list, so there is no play to count.
    if (game.LEVEL_NO != 0)
        countPlay(game.LEVEL_NO);
}

} // namespace

LoadingScreen::LoadingScreen()
{
    Pluvex::showInterstitialAds();
    Pluvex::hideBannerAds();
    Pluvex::hideRectangleBanner();
    Pluvex::removePluvexRewardListener();
    addIconAd({100, 520}, {100, 530});

    scheduleAfter(0.2, PLXNativeJNI::showNativeAds);
    scheduleAfter(1.5, rateusMethod);
    scheduleAfter(4.99, countComingLevel);
    scheduleAfter(kLoadingTime, ReplaceScreen);
}

Sprite* LoadingScreen::addBarAndMoreGames()
{
    Gen.GetSprite(this, "KVD_120621_LoadBG.png", kCentre);
    addLoadingBar(this, 300, game.LEVEL_NO == 0 ? 450 : 525)->run(fillTo(kLoadingTime, 100));
    Sprite* button = Gen.GetSprite(this, "UI_MoreGames.png", {100, 300});
    button->run(AttentionLoop());
    return button;
}

void LoadingScreen::touchBegan(Vec2 point)
{
    if (!tapChannel(channelButton, point) && hits(moreGamesButton, point, OpReady)) {
        // This takes the button out of the OpReady state that the test above asks for, until the
        // bounce ends and restores it.
        moreGamesButton->setOpacity(OpUsed);
        openMoreGames(moreGamesButton, become(OpReady));
    }
}

void LoadingScreen::rateusMethod()
{
    if (game.RateUsManage)
        AdSponsor::RateGame();
}

void LoadingScreen::ReplaceScreen()
{
    PLXNativeJNI::hideNativeAds();
    Pluvex::hideRectangleBanner();
    Pluvex::showBannerAdsTop();
    Pluvex::hideIconAd();
    // False means that LEVEL_NO led to no level, as 0 does, and the list opens instead.
    if (!openChosenLevel())
        goToLevelList();
}

} // namespace bw
