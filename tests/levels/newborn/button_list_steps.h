// How a child uses the button list of the dress-up and toy levels.
#pragma once

#include "engine/text.h"
#include "harness/player.h"

namespace bw {

/// Drags the list until the button is well inside its window, and answers the button's middle.
inline Vec2 scrollToButton(Player& child, std::string_view images, int number)
{
    const Sprite* button = child.game.sprites(numbered(images, number)).at(0);
    const Rect window = child.game.boxOf(button->parent()->parent());
    const auto offCentre = [&] { return child.middleOf(button).y - window.centre().y; };
    for (int drags = 0; std::abs(offCentre()) > 240; ++drags) {
        child.expect(drags < 10, "the list to scroll");
        const Vec2 stroke{0, offCentre() > 0 ? -200 : 200};
        child.press(window.centre());
        child.slideTo(window.centre() + stroke);
        child.wait(0.3);
        child.lift();
    }
    return child.middleOf(button);
}

inline Vec2 categoryButton(Player& child, int number)
{
    return scrollToButton(child, "KVD_120621_V6Tool%d.png", number);
}

inline Vec2 toyButton(Player& child, int number)
{
    return scrollToButton(child, "KVD_120621_V7Tool%d.png", number);
}

} // namespace bw
