/*
 * Keeps one tool's button lit at the bottom of the room and takes taps for that tool alone. The
 * `Tool` value is the index into both the spots and the buttons, so the three must keep the same
 * order.
 */
#include "levels/nails_party/nail_salon/tool_bar.h"

namespace bw::nails {
namespace {

constexpr std::array<Vec2, 5> kSpots{
    {{99.33, 69.02}, {241.66, 70.56}, {385.02, 69.79}, {524.29, 69.02}, {668.67, 71.33}}};

} // namespace

Vec2 Thumb_Pos(Tool tool)
{
    return kSpots[static_cast<std::size_t>(tool)] - Vec2{0, game.ToolPosI5};
}

ToolBar::ToolBar(Salon& salon) : salon_(salon)
{
    // Built 500 below their places, where they wait for `Thumb_Enter`.
    for (int button = 0; button < std::ssize(kSpots); ++button)
        buttons_.emplace_back(&salon, numbered("NA_Thumb_Tool_%d.png", button + 1),
                              Thumb_Pos(static_cast<Tool>(button)) - Vec2{0, 500});
    Change_Opacity(Tool::Spray);
}

void ToolBar::Thumb_Enter(const Callback& onFirstArrived)
{
    for (int button = 0; button < std::ssize(buttons_); ++button) {
        const Action rise = withSound(kSwooshSound, moveTo(0.3, Thumb_Pos(static_cast<Tool>(button)), backOut));
        // The first button calls back after 1.2 s, while others are still rising; the rest end
        // with an empty wait.
        buttons_[button].back->run(wait(0.3 * (button + 1)), rise, scaleTo(0.3, 1.1, backOut), scaleTo(0.3, 1, backOut),
                                   button == 0 ? Action(onFirstArrived) : wait(0));
    }
}

void ToolBar::Change_Opacity(Tool tool)
{
    for (const IconButton& button : buttons_)
        button.dim();
    buttons_[static_cast<std::size_t>(tool)].light();
    current_ = tool;
    // A lock holds for the current tool only: changing tools lifts it.
    locked_ = false;
}

bool ToolBar::take(Vec2 point)
{
    if (locked_ || !salon_.tapped(icon(), point))
        return false;
    salon_.acceptTap(0.3);
    salon_.hints->HideHand();
    return true;
}

Vec2 ToolBar::home() const
{
    return Thumb_Pos(current_);
}

} // namespace bw::nails
