// How a child uses the second chapter's wardrobe.
#pragma once

#include "levels/newborn/button_list_steps.h"

#include <array>

namespace bw::wardrobe {

inline constexpr std::string_view kPuppy = "WQF_250520_p_1_dress_up";
inline constexpr std::string_view kYes = "WVidAdPopBtnY.png";
inline constexpr std::string_view kNo = "WVidAdPopBtnN.png";
/// The slots of categories 1 to 4.
inline constexpr std::array kSlots{"D_%d", "S_%d", "B_%d", "G_%d"};

inline std::string buttonOf(int category)
{
    return numbered("WQF_250520_V6_MBtn%d.png", category);
}

inline void openCategory(Player& child, int category)
{
    child.tapOn(buttonOf(category));
    child.wait(1.1);
}

inline void tapItem(Player& child, int category, int item)
{
    child.tap(scrollToButton(child, numbered("WQF_250520_V6_Thum%d", category) + "%d.png", item));
}

/// Without the distractions of `Player::tap`, since the top bar lies under the popup.
inline void answer(Player& child, std::string_view button)
{
    child.wait(0.8);
    child.snap("a video is offered");
    const Vec2 middle = child.find(button);
    child.game.tap(middle);
    if (child.clumsy())
        child.game.tap(middle);
    child.wait(0.8);
}

} // namespace bw::wardrobe
