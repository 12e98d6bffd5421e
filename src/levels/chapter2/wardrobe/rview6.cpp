/*
 * Runs the dressing screen. A category button slides its panel in; a tapped thumbnail dresses the
 * puppy or, while locked, freezes the panel and raises the video popup, whose answer wakes the
 * panels again. One index serves the table, the buttons and the panels, so the three must keep the
 * same order. A reward finds its panel through `currentCategory`, set each time a category is
 * opened.
 */
#include "levels/chapter2/wardrobe/rview6.h"

#include <utility>

namespace bw {
namespace {

using wardrobe::GarmentPanel;
using wardrobe::VideoPopup;

struct Category {
    std::string_view button;
    float buttonX = 0;
    std::string_view thumbnails;
    std::string_view slots;
    int firstSlot = 1; ///< 0 where the puppy comes wearing something that has to come off.
    Vec2 burstAt{};
    /// The second puppy's own pictures, where it has any.
    std::string_view secondButton = {};
    std::string_view secondThumbnails = {};
};

constexpr Category kCategories[] = {
    {"WQF_250520_V6_MBtn1.png",
     95,
     "WQF_250520_V6_Thum1%d.png",
     "D_%d",
     0,
     {415, 520},
     "WQF_250520_V6_MBtn11.png",
     "WQF_250520_V6_Thum5%d.png"},                                                        // Outfits
    {"WQF_250520_V6_MBtn2.png", 282, "WQF_250520_V6_Thum2%d.png", "S_%d", 0, {506, 342}}, // Shoes
    {"WQF_250520_V6_MBtn3.png", 472, "WQF_250520_V6_Thum3%d.png", "B_%d", 1, {572, 558}}, // Neckwear
    {"WQF_250520_V6_MBtn4.png", 662, "WQF_250520_V6_Thum4%d.png", "G_%d", 1, {576, 677}}, // Glasses
};

/// Only these two puppies have clothes to wear.
constexpr int kFirstPuppy = 1;
constexpr int kSecondPuppy = 2;

// A row without a second picture falls back to the first, as the shoes do for the second puppy.
std::string_view forThisPuppy(std::string_view first, std::string_view second)
{
    return game.CHARNO == kSecondPuppy && !second.empty() ? second : first;
}

} // namespace

RView6::RView6() : ChapterLevel(6)
{
    if (dressPuppy) {
        openWardrobe();
        idling.start();
    } else {
        scheduleEvery("randAnim", 3.0, PlayChapterBark); // With no one to dress, only a bark is heard.
    }
    armSoon();
}

Skeleton* RView6::addPuppy()
{
    if (game.CHARNO != kFirstPuppy && game.CHARNO != kSecondPuppy)
        return nullptr;
    return Gen.GetSkeleton(this, numbered("WQF_250520_p_%d_dress_up", game.CHARNO), {435, 312}, "Idle_eb");
}

void RView6::openWardrobe()
{
    for (const Category& category : kCategories) {
        // Hides garments 1 to 10 only, so what the puppy wears in slot 0 stays on until the first
        // choice in that category.
        dressPuppy->setSlotsAlpha(category.slots, 1, GarmentPanel::kItems, 0);
        categoryButtons.push_back(Gen.GetSprite(this, forThisPuppy(category.button, category.secondButton),
                                                {category.buttonX, 114 - game.ToolPosI5}));
    }
    // A second loop, so that the panels are created after the buttons and drawn over them.
    for (std::size_t category = 0; category < std::size(kCategories); ++category) {
        const Category& garments = kCategories[category];
        // The callback carries an index and not a reference, since the vector may move its panels
        // as it grows.
        categoryPanels.emplace_back(this, forThisPuppy(garments.thumbnails, garments.secondThumbnails),
                                    [this, category](int item) { event(category, item); });
    }
}

bool RView6::touchAboveTopBar(Vec2 point)
{
    if (const auto answer = videoPopup.answerAt(point))
        takeAnswer(*answer);
    // Still true right after an answer, because the popup counts as closed only when it has shrunk
    // away.
    return !videoPopup.isClosed();
}

void RView6::touchBegan(Vec2 point)
{
    for (std::size_t category = 0; category < categoryButtons.size(); ++category)
        if (!categoryPanels[category].isOpen() && pick(categoryButtons[category], point))
            openCategory(category);
}

void RView6::openCategory(std::size_t category)
{
    currentCategory = category;
    for (GarmentPanel& panel : categoryPanels)
        panel.close();
    categoryPanels[category].open();
    armSoon();
}

void RView6::event(std::size_t category, int item)
{
    GarmentPanel& panel = categoryPanels[category];
    if (panel.isLocked(item)) {
        panel.freeze();
        videoPopup.open();
    } else {
        putOn(category, item);
    }
}

void RView6::putOn(std::size_t category, int item)
{
    if (!std::exchange(nextShown, true))
        NextButtonCome();
    const Category& garments = kCategories[category];
    burst(garments.burstAt);
    // Clears the category before one garment is shown, so that two are not worn at once. For item
    // 3 of the shoes, S_0 to S_10 are hidden and then S_3 is shown; neckwear starts at B_1.
    dressPuppy->setSlotsAlpha(garments.slots, garments.firstSlot, GarmentPanel::kItems, 0);
    Gen.ShowSlot(dressPuppy, numbered(garments.slots, item));
}

void RView6::takeAnswer(VideoPopup::Answer answer)
{
    if (answer == VideoPopup::Answer::Yes) {
        busy = true;
        // The listener is set before the video is asked for, so that an early reward still finds
        // it.
        Pluvex::setPluvexRewardListener(this);
        Pluvex::showRewardAds();
    }
    for (GarmentPanel& panel : categoryPanels)
        panel.wake();
    armSoon();
}

void RView6::onUserEarnedReward()
{
    categoryPanels[currentCategory].unlock();
    // Removed after each reward; the next yes registers it again.
    Pluvex::removePluvexRewardListener();
}

void RView6::armSoon()
{
    scheduleOnce("AllTouchSet", 0.7, [this] { AllTouchSet(); });
}

void RView6::AllTouchSet()
{
    // Ends the busy state that a yes has begun.
    busy = false;
    for (Sprite* button : categoryButtons)
        button->setOpacity(OpArmed);
}

} // namespace bw
