/*
 * Links the game with the host's ad class in both directions. Requests go out through `tell`, and
 * questions through `ask`, whose text answer is turned into a bool or a number. Reward events come
 * in through `postRewardEvent`, which hands them to the engine's queue, and `deliver` then passes
 * them to the one registered listener.
 */
#include "bridge/pluvex.h"

#include "engine/engine.h"
#include "state/game_state.h"

#include <sstream>

namespace bw {
namespace {

constexpr const char* kHostClass = "com/sdk/pluvex/PluvexGamehost";

// Not owned. Registering another listener replaces this one, and a listener that is destroyed
// takes itself out.
PluvexRewardListener* pluvexRewardListener = nullptr;

void tell(const char* method, const char* signature = "()V", const HostArguments& arguments = {})
{
    engine().host.call({kHostClass, method, signature}, arguments);
}

std::string ask(const char* method)
{
    return engine().host.call({kHostClass, method, "()Ljava/lang/String;"}, {});
}

bool isLoaded(const char* method)
{
    // Any answer but exactly "YES" counts as not loaded, including the empty text of a failed
    // call.
    return ask(method) == "YES";
}

void deliver(RewardEvent event)
{
    // Stands before the null check, so that a loaded ad is noted even when nobody listens.
    if (event == RewardEvent::Loaded)
        game.LockManage = true;
    if (!pluvexRewardListener)
        return;
    switch (event) {
    case RewardEvent::Loaded:
        return pluvexRewardListener->onRewardAdLoaded();
    case RewardEvent::FailedToLoad:
        return pluvexRewardListener->onRewardAdFailedToLoad();
    case RewardEvent::Earned:
        return pluvexRewardListener->onUserEarnedReward();
    }
}

} // namespace

PluvexRewardListener::~PluvexRewardListener()
{
    // A newer listener may have registered before this one is destroyed; it must stay.
    if (pluvexRewardListener == this)
        pluvexRewardListener = nullptr;
}

bool Pluvex::isIconADLoaded()
{
    return isLoaded("isIconLoaded");
}

bool Pluvex::isInterstitalADLoaded()
{
    return isLoaded("isLoadinterstitialAd");
}

bool Pluvex::isOverlayADLoaded()
{
    return isLoaded("isAlertLoaded");
}

void Pluvex::ShowOverlayAD()
{
    tell("ShowAlertAD");
}

void Pluvex::showMoreApps()
{
    tell("moreApps");
}

void Pluvex::showRewardAds()
{
    tell("RewardVideoAD");
}

void Pluvex::showAppOpenAD()
{
    tell("AppOpenAD");
}

void Pluvex::showInterstitialAds()
{
    tell("interstitialAd");
}

void Pluvex::showBannerAdsTop()
{
    tell("bannerAdTop");
}

void Pluvex::showBannerAdsBottom()
{
    tell("bannerAdBottom");
}

void Pluvex::hideBannerAds()
{
    tell("hideBanner");
}

void Pluvex::showRectangleBanner(rectangleBannerPostion position)
{
    tell("showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Pluvex::hideRectangleBanner()
{
    tell("rectangleBannerHide");
}

int Pluvex::getBannerHeight()
{
    int height = 0;
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

void Pluvex::showIconAd(float x, float y, float width, float height)
{
    const Vec2 frame = engine().renderer.frameSize().extent();
    const Vec2 design = engine().visibleSize().extent();
    // The game gives the icon's centre with y upwards; the host gets its top left corner in pixels
    // with y downwards. With a frame of 2048x1536 and a design of 1024x768 the scale is 2, so a
    // 100x50 icon at (512, 384) goes out as corner (924, 718) and size 200x100. Fractions are cut
    // off.
    const Vec2 scale = frame / design;
    const float left = frame.x / 2 + (x - width / 2 - design.x / 2) * scale.x;
    const float top = frame.y / 2 - (y + height / 2 - design.y / 2) * scale.y;
    const glm::ivec2 corner{left, top};
    const glm::ivec2 extent = Vec2{width, height} * scale;
    tell("showIconAd", "(IIII)V", {corner.x, corner.y, extent.x, extent.y});
}

void Pluvex::hideIconAd()
{
    // Hides by sending an icon of no width and height, whose corner works out at the frame's lower
    // left.
    showIconAd(0, 0, 0, 0);
}

void Pluvex::setPluvexRewardListener(PluvexRewardListener* listener)
{
    pluvexRewardListener = listener;
}

void Pluvex::removePluvexRewardListener()
{
    pluvexRewardListener = nullptr;
}

void Pluvex::postRewardEvent(RewardEvent event)
{
    // The listener is looked up on delivery, not here, so one removed in between is not called.
    Engine::post([event] { deliver(event); });
}

} // namespace bw
