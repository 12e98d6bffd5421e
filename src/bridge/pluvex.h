// The host's advertising: banners, interstitials, the icon ad, rewarded videos and the more-games page.
#pragma once

namespace bw {

/// Hears how a rewarded video went, always on the engine's thread.
class PluvexRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    /// A listener that is current when it goes takes itself off.
    ~PluvexRewardListener();
};

enum class RewardEvent { Loaded, FailedToLoad, Earned };

class Pluvex {
public:
    /// What a position means is the host's business.
    enum class rectangleBannerPostion { LevelList = 1 };

    Pluvex() = delete;

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static bool isOverlayADLoaded();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showAppOpenAD();
    static void showInterstitialAds();

    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// In screen pixels.
    static int getBannerHeight();

    /// A box in design units, centred on (x, y).
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();

    static void setPluvexRewardListener(PluvexRewardListener* listener);
    static void removePluvexRewardListener();
    /// For the host, on any thread. Whoever listens when the engine's thread gets to it hears the event.
    static void postRewardEvent(RewardEvent event);
};

} // namespace bw
