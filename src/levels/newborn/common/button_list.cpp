/*
 * Fills a vertical scroll view with one numbered picture button per row, then jumps to its end and
 * rolls back to the start in 2 s.
 */
#include "levels/newborn/common/button_list.h"

#include "engine/text.h"

namespace bw {
namespace {

constexpr Size kWindow{134, 570};
constexpr Size kCell{124, 141};

} // namespace

ButtonList::ButtonList(Node* layer, Vec2 lowerLeft, std::string_view images, int count,
                       const std::function<void(int)>& onTap)
    : view_(layer->add<ScrollView>(ScrollView::Axis::Vertical, kWindow,
                                   Size{kCell.width, kCell.height * static_cast<float>(count)}))
{
    view_->setPosition(lowerLeft);
    for (int number = 1; number <= count; ++number) {
        auto* added =
            view_->content()->add<Button>(numbered(images, number), [onTap, number](Button&) { onTap(number); });
        // Heights count up from the bottom, so the numbers are reversed: of 5 buttons, number 1 is
        // centred at 4.5 cells, or 634.5, and number 5 at 70.5.
        added->setPosition(kCell.extent() * Vec2{0.5, count - number + 0.5});
        buttons_.push_back(added);
    }
    view_->jumpTo(ScrollView::End::Finish);
    view_->scrollTo(ScrollView::End::Start, 2.0);
}

} // namespace bw
