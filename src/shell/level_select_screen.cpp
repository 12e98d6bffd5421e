/*
 * Shows the scrolling list of levels and leads from a chosen thumbnail to its level. The panel is
 * added before the list, because its scroll button is then handed over as the thumb to drive. A
 * choice ends in Replace_Scene, which changes the ads and then opens the level.
 */
#include "shell/level_select_screen.h"

#include "levels/newborn/common/undressed_puppy.h"

namespace bw {
namespace {

// The columns stand at x 221.5 and 221.5 + 325 = 546.5, evenly about 384. The first row's centre
// is half a pitch below the top, at 1936 - 183.6 = 1752.4.
constexpr LevelList::Layout kTwoColumns{.centre = {382, 200},
                                        .view = {768, 840},
                                        .content = {768, 1936},
                                        .columns = 2,
                                        .firstSlot = {384 - 162.5, 1936 - 367.2 / 2},
                                        .pitch = {325, 367.2}};

constexpr int kDressUpLevel = 7;

} // namespace

NewLevelScreen::NewLevelScreen()
    : levels(this, kTwoColumns, Replace_Scene,
             [this](Button& thumb) { Gen.PlayCompPar(this, thumb.parent()->toWorld(thumb.position()), false); })
{
    Pluvex::hideBannerAds();
    Pluvex::hideRectangleBanner();
    Pluvex::removePluvexRewardListener();
    Pluvex::showRectangleBanner(Pluvex::rectangleBannerPostion::LevelList);

    ScrollView* list = levels.view;
    levels.driveScrollThumb(scrollThumb, 485, 3.1, 480, 175);
    // Input stays off for 0.5 + 2.0 = 2.5 seconds, until the opening scroll is over. The second
    // wait must match the scroll's own duration.
    list->setEnabled(false);
    list->jumpTo(ScrollView::End::Finish);
    const auto scrollUp = [list] { list->scrollTo(ScrollView::End::Start, 2.0); };
    list->run(wait(0.5), scrollUp, wait(2.0), [list] { list->setEnabled(true); });

    addUndressedPuppy(levels.LevelThumb(kDressUpLevel), {125, 65}, "Idle_eb_happy", {.scale = 0.22});
}

Sprite* NewLevelScreen::addPanel()
{
    Gen.GetSprite(this, "NewLSBG.png", kCentre);
    Gen.GetSprite(this, "Level_Popup.png", {384, 200});
    Gen.GetSprite(this, "New_Level-Scroll_Panal.png", {700, 332});
    return Gen.GetSprite(this, "New_Level-Scroll_Button.png", {700, 480});
}

void NewLevelScreen::Replace_Scene()
{
    Pluvex::showInterstitialAds();
    Pluvex::hideRectangleBanner();
    Pluvex::showBannerAdsTop();
    openChosenLevel();
}

} // namespace bw
