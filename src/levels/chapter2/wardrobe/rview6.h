// The wardrobe: four categories of ten garments, to be put on the puppy in any order. Most are locked until a
// video has been watched, which unlocks the open category for this visit. Next comes with the first garment.
#pragma once

#include "bridge/pluvex.h"
#include "levels/chapter2/common/chapter_level.h"
#include "levels/chapter2/wardrobe/garment_panel.h"
#include "levels/chapter2/wardrobe/video_popup.h"
#include "toolkit/idle_picker.h"

namespace bw {

class RView6 final : public ChapterLevel, public PluvexRewardListener {
public:
    static ScenePtr createScene() { return makeScene<RView6>("RView6"); }

    RView6();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

private:
    Skeleton* addPuppy();
    void openWardrobe();

    bool touchAboveTopBar(Vec2 point) override;
    void touchBegan(Vec2 point) override;

    void openCategory(std::size_t category);
    /// A thumbnail was tapped.
    void event(std::size_t category, int item);
    void putOn(std::size_t category, int item);
    void takeAnswer(wardrobe::VideoPopup::Answer answer);
    void armSoon();
    void AllTouchSet();

    // In drawing order.
    Sprite* background = Gen.GetSprite(this, "WQF_250520_V6_BG.png", kCentre);
    Sprite* shadow = Gen.GetSprite(this, "WQF_250520_V6_CharShade.png", {472, 355});
    Skeleton* dressPuppy = addPuppy(); ///< Null for a puppy that has no clothes, and then there is no wardrobe.
    std::vector<Sprite*> categoryButtons;
    std::vector<wardrobe::GarmentPanel> categoryPanels;
    wardrobe::VideoPopup videoPopup{*this};

    IdlePicker idling{
        dressPuppy, {"Jump", "Laugh", "Look_around", "Random_1", "Random_2", "Look_dwon", "Idle_eb"}, PlayChapterBark};
    std::size_t currentCategory = 0; ///< The one opened last. No video is asked for before the first.
    bool nextShown = false;
};

} // namespace bw
