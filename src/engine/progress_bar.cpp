/*
 * Clamps the percentage and paints the share of the picture that it uncovers.
 */
#include "engine/progress_bar.h"

#include <glm/common.hpp>

namespace bw {

void ProgressBar::setPercent(float percent)
{
    percent_ = glm::clamp(percent, 0.0F, 100.0F);
}

void ProgressBar::paint(Renderer& renderer, const Transform& toWorld) const
{
    const Vec2 extent = 1.0F - rate_ + rate_ * (percent_ / 100);
    // With midpoint 0.5, an extent of 0.4 shows 0.3 to 0.7; the clamp keeps the part inside the
    // picture.
    const Vec2 low = glm::clamp(midpoint_ - extent / 2.0F, Vec2{0, 0}, 1.0F - extent);
    paintPart(renderer, toWorld, Rect::spanning(low, low + extent));
}

} // namespace bw
