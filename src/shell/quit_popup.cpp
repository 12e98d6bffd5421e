/*
 * Asks whether to leave the paused level, and offers other levels as well. Yes replaces the scene
 * with the level list, No and the back key pop back to the covered level, and a thumbnail opens
 * its own level through dispatch. Every one of these ways out also puts the native and icon ads
 * away.
 */
#include "shell/quit_popup.h"

#include "bridge/activity.h"

namespace bw {

Ad_Popup::Ad_Popup() : ShellScreen(Kind::Popup)
{
    Pluvex::hideIconAd();
    Pluvex::hideBannerAds();
    PLXNativeJNI::showNativeAds();
    moreGamesButton->run(atSpeed(0.4, forever(PressBounce())));
    // The button is moved away and not left out, so the code that uses its pointer needs no null
    // test.
    if (!game.IsMoreGames)
        moreGamesButton->setPosition(ParkPos);
    addIconAd({100, 520}, {100, 530});
}

Sprite* Ad_Popup::addAnswer(std::string_view image, float x)
{
    const int y = 300 - game.ToolPosI5 / 2;
    return Gen.GetSprite(this, image, {x, y});
}

void Ad_Popup::touchBegan(Vec2 point)
{
    if (tapChannel(channelButton, point))
        return;
    if (hits(moreGamesButton, point, OpReady)) {
        openMoreGames(moreGamesButton);
        // While armed the button fails the OpReady test, so a second tap is ignored until the fade
        // of 0.2 seconds is done.
        moreGamesButton->setOpacity(OpArmed);
        moreGamesButton->run(fadeTo(0.2, OpReady));
    } else if (hits(yesButton, point, OpReady)) {
        leave();
    } else if (hits(noButton, point, OpReady)) {
        stay();
    }
}

void Ad_Popup::leave()
{
    Pluvex::showInterstitialAds();
    Pluvex::hideBannerAds();
    PLXNativeJNI::hideNativeAds();
    Pluvex::hideIconAd();
    KeepOnlyMusic();
    press(yesButton);
    goToLevelList();
}

void Ad_Popup::stay()
{
    Pluvex::hideIconAd();
    Pluvex::showBannerAdsTop();
    PLXNativeJNI::hideNativeAds();
    Pluvex::hideIconAd();
    engine().audio.resumeAll();
    press(noButton);
    returnToLevel();
}

bool Ad_Popup::returnToLevel() const
{
    // The pop comes first: if it fails, the chosen level and slot must stay as they are.
    if (!engine().scenes.pop())
        return false;
    // A level tapped a moment ago will not open now, and Next must not count on from it.
    game.LEVEL_NO = coveredLevel;
    game.CURRENTLEVEL = coveredSlot;
    return true;
}

void Ad_Popup::onBackKey()
{
    // Opened by itself, with no level beneath, it has nothing to go back to and stays usable.
    if (!returnToLevel())
        return;
    PLXNativeJNI::hideNativeAds();
    Pluvex::showBannerAdsTop();
    Pluvex::hideIconAd();
    // Armed buttons fail the OpReady tests in touchBegan, so a late tap cannot give a second
    // answer.
    for (Sprite* button : {yesButton, noButton, moreGamesButton})
        button->setOpacity(OpArmed);
    engine().audio.resumeAll();
}

void Ad_Popup::dispatch()
{
    PLXNativeJNI::hideNativeAds();
    Pluvex::showBannerAdsTop();
    Pluvex::showInterstitialAds();
    Pluvex::hideIconAd();
    openChosenLevel();
}

} // namespace bw
