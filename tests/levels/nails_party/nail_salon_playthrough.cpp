/*
 * Builds the salon's steps out of the child's basic gestures and strings them into one full visit,
 * which is registered as a playthrough from the nail view to the loading screen. Cleaning and
 * filing must come first, since they lead to the small nails that can be tapped. After that, a
 * nail is opened, decorated and finished, and the question about the other nails is answered
 * before the next one is opened. Most steps end with a watched pause, so the next one starts on a
 * settled screen.
 */
#include "engine/text.h"
#include "harness/playthrough.h"
#include "levels/nails_party/nail_salon_steps.h"

#include <algorithm>

namespace bw::nail_salon {
namespace {

/// Where the finger must be to bring a tool's tip to each thing that shows one of these pictures.
std::vector<Vec2> fingerSpots(const Player& child, const std::vector<std::string>& images, Vec2 tip)
{
    // A tool's tip sits away from the finger, so the offset is taken off: for a middle at (300,
    // 400) and a tip of (75, 150) the finger goes to (225, 250). Hidden sprites add no spot. The
    // spots are worked out once, before the rubbing, and do not follow things that move later.
    std::vector<Vec2> spots;
    for (const std::string& image : images)
        for (const Sprite* sprite : child.game.sprites(image))
            if (sprite->shown())
                spots.push_back(child.middleOf(sprite) - tip);
    return spots;
}

/// Takes the tool and rubs until all the dirt is gone.
void rubAway(Player& child, Vec2 tool, const std::vector<std::string>& dirt, Vec2 tip, std::string_view result)
{
    // A picture that no sprite carries counts as gone, because all_of is true for an empty range.
    const auto gone = [&child](const std::string& image) {
        return std::ranges::all_of(child.game.sprites(image), [](const Sprite* sprite) {
            // A drop fades as it drips, and shrinks to nothing when it is wiped.
            return sprite->image() == "NA_Water_Drop.png" ? sprite->box().empty()
                                                          : sprite->opacity() == 0 || !sprite->shown();
        });
    };
    child.rub(tool, fingerSpots(child, dirt, tip), [&] { return std::ranges::all_of(dirt, gone); });
    child.watch(0.5, result);
}

/// The same with the tool that the hand shows.
void rubAway(Player& child, const std::vector<std::string>& dirt, Vec2 tip, std::string_view result)
{
    rubAway(child, child.hint().from, dirt, tip, result);
}

std::string itemImage(int category, int item)
{
    return numbered("NA_Dec_Option_Item_%d_%d.png", category, item);
}

} // namespace

void cleanPaws(Player& child)
{
    rubAway(child, numberedRange("NA_Tool_Dirt_1_%d.png", 1, 3), {75, 150}, "no germs");
    rubAway(child, {"NA_Tool_Dirt_2_1.png", "NA_Water_Drop.png"}, {0, 100}, "clean and dry");
    rubAway(child, {"NA_puppy_hand_1_2.png"}, {-70, 150}, "trimmed");
    // The number of cuts is not fixed here: the loop follows the hand for as long as an uncut nail
    // can be seen.
    while (child.sees("NA_Nail_2.png")) {
        child.followHint({0, 140});
        child.watch(0.25, "snip");
    }
    child.followHint();
}

void shapeNails(Player& child, int shape)
{
    child.expect(child.hint().isTap(), "the hand to offer a shape");
    child.tapOn(numbered("NA_Popup_Thumb_%d.png", shape));
    child.watch(0.6, "a shape");
    // The hand comes from the tool bar under the popup, so the file is taken where it is seen.
    child.expect(!child.hint().isTap(), "the hand to show the filing");
    rubAway(child, child.find("NA_Popup_Thumb_4.png"), {"NA_Popup_Use_0.png"}, {-75, 125}, "filed");
    child.find("NA_Round_Hint.png");
    child.snap("rings");
}

void openNail(Player& child, int nail)
{
    // Nails count from 1 and the array from 0, so nail 3 reads index 2. The index is not checked,
    // and nail must stay within 1 to 3.
    child.tap(kPopupNails[nail - 1]);
    child.watch(2.0, "a bare nail");
}

void openCategory(Player& child, int category)
{
    child.tapOn(numbered("NA_Dec_Thumb_Item_%d.png", category));
    child.wait(0.5);
}

void closeCategory(Player& child)
{
    child.tapOn("NA_Close.png");
    child.wait(0.8);
}

void pickItem(Player& child, int category, int item)
{
    child.tapOn(itemImage(category, item));
    child.wait(0.6);
}

void paint(Player& child, float from, float to)
{
    constexpr Vec2 kTip{-20, 60};
    constexpr float kStrokeGap = 40;
    child.press(child.hint().from);
    child.slideTo(Vec2{200, from} - kTip);
    // From 360 to 720 this makes ten strokes, at 360, 400 and so on up to 720, as the upper end is
    // included. With both heights equal it makes one, and with from above to it makes none. The
    // finger stays down throughout, so the way back to the left edge rubs as well.
    for (int stroke = 0; from + static_cast<float>(stroke) * kStrokeGap <= to; ++stroke) {
        const float y = from + static_cast<float>(stroke) * kStrokeGap;
        child.slideTo(Vec2{270, y} - kTip);
        child.slideTo(Vec2{500, y} - kTip);
        // The fifth stroke, at 520 when starting from 360. Shorter paintings, such as 360 to 480
        // with its four strokes, take no picture.
        if (stroke == 4)
            child.snap("painting");
    }
    child.lift();
    child.watch(0.6, "painted");
}

void stickOn(Player& child, int category, int item)
{
    child.drag(child.find(itemImage(category, item)), {384, 500});
    child.watch(1.5, "a sticker");
}

void finishNail(Player& child)
{
    child.tap(kDone);
    child.watch(1.0, "the question");
}

void answer(Player& child, std::string_view button)
{
    child.tapOn(button);
    child.watch(1.5, "decorated");
}

namespace {

void decorateWithEverything(Player& child)
{
    openCategory(child, 1);
    pickItem(child, 1, 1);
    paint(child, 360, 720);
    closeCategory(child);
    openCategory(child, 2);
    pickItem(child, 2, 1);
    child.snap("a pattern");
    // The category left open by the step before is closed at the head of each round, so the last
    // one is still open when Done is pressed.
    for (const int stickers : {3, 4}) {
        closeCategory(child);
        openCategory(child, stickers);
        stickOn(child, stickers, 2);
    }
}

void play(Player& child)
{
    cleanPaws(child);
    shapeNails(child, 1);

    openNail(child, 1);
    decorateWithEverything(child);
    finishNail(child);
    answer(child, "NA_Apply_All_Nail.png");

    // The first nail's design went to all of them, so this one is painted over a decorated nail,
    // and its answer keeps the change to itself.
    openNail(child, 2);
    openCategory(child, 1);
    pickItem(child, 1, 3);
    paint(child, 360, 720);
    finishNail(child);
    answer(child, "NA_Close.png");

    // The same button that finished a nail ends the level when no nail is open.
    child.tap(kDone);
    child.watch(3.6, "pretty paws");
    child.pressNext();
}

const Playthrough kNailSalon{"NailArt_View", "LoadingScreen", play};

} // namespace
} // namespace bw::nail_salon
