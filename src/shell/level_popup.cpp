/*
 * Shows the level list as a popup with a scroll thumb and a close button. A tapped level runs
 * levelChosen at once and dispatch half a second later, while close goes back to the scene
 * beneath.
 */
#include "shell/level_popup.h"

namespace bw {
namespace {

constexpr float kRowHeight = 253.98;
// Ten levels in threes need four rows, 1015.92 high behind a view of 670. The first slot is the
// middle of the top row, 3.5 rows up, and the columns centre on 159, 384 and 609.
constexpr LevelList::Layout kThreeColumns{.centre = {384, 510},
                                          .view = {768, 670},
                                          .content = {768, 4 * kRowHeight},
                                          .columns = 3,
                                          .firstSlot = {159, 3.5F * kRowHeight},
                                          .pitch = {225, kRowHeight},
                                          .thumbScale = 0.7};

} // namespace

PopupLevelScreen::PopupLevelScreen()
    : ShellScreen(Kind::Popup), levels(this, kThreeColumns, dispatch, [this](Button& thumb) { levelChosen(thumb); })
{
    Pluvex::hideBannerAds();
    levels.driveScrollThumb(scrollThumb, 643, 3, 643, 339);
    closeButton->setPosition({703, 843});
    moreGamesButton->run(AttentionLoop());
    addIconAd({670, 15}, {670, 125}, {2000, 2000});
}

Sprite* PopupLevelScreen::addPanel()
{
    Gen.GetSprite(this, "KVD_120621_Ad_PopupBG.png", kCentre);
    Gen.GetSprite(this, "BlackBg.png", kCentre, {.opacity = 100});
    Gen.GetSprite(this, "NewPopLS.png", {375, 510});
    Gen.GetSprite(this, "New_Level-Scroll_Panal.png", {745, 493});
    return Gen.GetSprite(this, "New_Level-Scroll_Button.png", {745, 643});
}

void PopupLevelScreen::touchBegan(Vec2 point)
{
    if (!tapChannel(channelButton, point) && moreGamesButton->contains(point))
        openMoreGames(moreGamesButton);
}

void PopupLevelScreen::levelChosen(const Button& thumb)
{
    engine().audio.resumeAll();
    // The chosen level opens only after 0.5 s, and the popup must not be closed in between.
    closeButton->setEnabled(false);
    // The thumb's position is measured in the scrolled content, so it is converted before the
    // effect is placed on the screen.
    Gen.PlayCompPar(this, thumb.parent()->toWorld(thumb.position()), false);
}

void PopupLevelScreen::close()
{
    // Opened by itself, with no level beneath, it has nothing to go back to and stays usable.
    if (!engine().scenes.pop())
        return;
    // Both are disabled so that a late tap can neither choose a level nor pop another scene.
    levels.view->setEnabled(false);
    closeButton->setEnabled(false);
    Pluvex::hideIconAd();
    Pluvex::showBannerAdsTop();
    engine().audio.resumeAll();
}

void PopupLevelScreen::dispatch()
{
    Pluvex::hideIconAd();
    Pluvex::showBannerAdsTop();
    Pluvex::showInterstitialAds();
    openChosenLevel();
}

} // namespace bw
