#include "platform/render/clips.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bw {
namespace {

using Place = Pieces::iterator;

/// The box that a clip's stencil marks, should its marks fill an upright rectangle: one quad, as a scroll view's, or
/// rows of the same width one on the next, as a drawn rectangle's.
std::optional<Rect> rectangleMarked(std::span<const Piece> marks)
{
    constexpr float kNear = 1e-5F;
    std::vector<Rect> rows;
    for (const Piece& mark : marks) {
        if (!isUpright(mark) || !mark.kind.picture->opaque())
            return std::nullopt;
        rows.push_back(mark.bounds);
    }
    if (rows.empty())
        return std::nullopt;
    std::ranges::sort(rows, {}, &Rect::y);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Rect& below = rows[i - 1];
        const Rect& row = rows[i];
        if (std::abs(row.x - below.x) > kNear || std::abs(row.width - below.width) > kNear ||
            std::abs(row.y - below.high().y) > kNear)
            return std::nullopt;
    }
    return rows.front().joined(rows.back());
}

// A clip to an upright rectangle needs no stencil: the scissor cuts what it holds for nothing, and that can then go
// into the still picture piece by piece. One that nests or holds clips keeps its stencil.
bool scissorRectangleClip(Pieces& pieces, Place clearing, int depth, const PixelGrid& grid)
{
    if (depth != 1 || clearing->kind.clip.inverted)
        return false;
    const auto marked =
        std::find_if(std::next(clearing), pieces.end(), [](const Piece& piece) { return !piece.kind.clip.marking; });
    const std::optional<Rect> rectangle = rectangleMarked({std::next(clearing), marked});
    const auto held = std::span(marked, pieces.end());
    const Rect scissor = rectangle ? grid.pixelsOf(*rectangle) : Rect{};
    if (scissor.empty() || !std::ranges::all_of(held, [](const Piece& piece) { return piece.kind.clip.depth == 1; }))
        return false;
    Pieces cut;
    for (Piece piece : held) {
        if (!piece.bounds.meets(*rectangle))
            continue;
        piece.kind.clip = {};
        piece.kind.scissor = scissor;
        cut.push_back(piece);
    }
    pieces.erase(clearing, pieces.end());
    pieces.insert(pieces.end(), cut.begin(), cut.end());
    return true;
}

// Clearing one bit of the stencil, as a nested clip does, takes a drawing over all that is cleared: only where the
// clip marks and draws.
void clearStencilOnlyAround(Pieces& pieces, Place clearing, const PixelGrid& grid)
{
    Rect drawn;
    for (const Piece& piece : std::span(std::next(clearing), pieces.end()))
        drawn = drawn.empty() ? piece.bounds : drawn.joined(piece.bounds);
    clearing->kind.scissor = grid.pixelsReached(drawn);
}

} // namespace

void closeClip(Pieces& pieces, int depth, const PixelGrid& grid)
{
    // A clip with nothing in it to see need not have its stencil drawn.
    while (!pieces.empty() && pieces.back().kind.clip.marking && pieces.back().kind.clip.depth == depth)
        pieces.pop_back();
    const auto start = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Piece& piece) {
        return !piece.kind.picture && piece.kind.clip.depth == depth;
    });
    if (start == pieces.rend())
        return;
    const Place clearing = std::prev(start.base());
    if (!scissorRectangleClip(pieces, clearing, depth, grid) && depth > 1)
        clearStencilOnlyAround(pieces, clearing, grid);
}

} // namespace bw
