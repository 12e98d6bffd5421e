/*
 * Turns rectangles and discs into rows of separate runs, then paints each run as a box one unit
 * high.
 */
#include "engine/drawing.h"

#include "engine/ports/renderer.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

int rowAt(float y)
{
    return static_cast<int>(std::lround(y));
}

} // namespace

void Drawing::addRect(const Rect& rect)
{
    // The upper row is left out: y 0.4 with height 2 gives rows 0 and 1.
    for (int row = rowAt(rect.y); row < rowAt(rect.y + rect.height); ++row)
        cover(row, {rect.x, rect.x + rect.width});
}

void Drawing::addDisc(Vec2 centre, float radius)
{
    for (int row = rowAt(centre.y - radius); row < rowAt(centre.y + radius); ++row) {
        // The disc's width is taken at the middle of the row.
        const float rise = static_cast<float>(row) + 0.5F - centre.y;
        // At the rim, rounding could push the difference just below zero, which has no real root.
        const float reach = std::sqrt(std::max(0.0F, radius * radius - rise * rise));
        cover(row, {centre.x - reach, centre.x + reach});
    }
}

void Drawing::cover(int row, Run run)
{
    std::vector<Run>& runs = rows_[row];
    // The run grows as it swallows those it touches: 1 to 4 added to 0 to 2 and 3 to 5 becomes 0
    // to 4, then 0 to 5. Stored runs never touch each other, so one pass is enough.
    std::erase_if(runs, [&run](const Run& other) {
        if (other.right < run.left || other.left > run.right)
            return false;
        run = {std::min(run.left, other.left), std::max(run.right, other.right)};
        return true;
    });
    runs.push_back(run);
}

void Drawing::paint(Renderer& renderer, const Transform& toWorld) const
{
    for (const auto& [row, runs] : rows_)
        for (const Run& run : runs)
            renderer.draw({.transform = toWorld,
                           .area = {run.left, static_cast<float>(row), run.right - run.left, 1},
                           .tint = color(),
                           .alpha = alpha()});
}

} // namespace bw
