/*
 * Moves a backing sprite and a set of items in from the right together, and remembers that set so
 * that `close` can put the same items back.
 */
#include "levels/bath_hair/bath/side_panel.h"

namespace bw::bath {
namespace {

constexpr Vec2 kAside{1173, 472};
constexpr Vec2 kSlideIn{-500, 0};

// Rows are 100 apart, so row 0 waits at y 674 and row 4 at 274.
Vec2 asideInRow(int row)
{
    return {1172, 674 - 100 * row};
}

} // namespace

SidePanel::SidePanel(Node* parent) : back_(Gen.GetSprite(parent, "side_panlebathn.png", kAside)) {}

SidePanel::Items SidePanel::addItems(Node* parent, std::string_view pattern, const Look& look)
{
    return addNumbered(parent, pattern, {asideInRow(0), asideInRow(1), asideInRow(2), asideInRow(3), asideInRow(4)},
                       look);
}

void SidePanel::open(const Items& items)
{
    shown_ = items;
    back_->run(withSound("panel_come.mp3", moveTo(1.0, kAside + kSlideIn)));
    for (int row = 0; Sprite * item : shown_)
        item->run(moveTo(1.0, asideInRow(row++) + kSlideIn));
}

// Moves only the set last opened, so close one set before opening another.
void SidePanel::close()
{
    back_->setPosition(kAside);
    for (int row = 0; Sprite * item : shown_)
        item->setPosition(asideInRow(row++));
}

} // namespace bw::bath
