// Culling: what later opaque pieces paint over is not shaded. A piece is left out where it is covered whole, and an
// upright one is cut around what covers part of it, on whole pixels, so that each pixel is drawn by the pieces that
// drew it before and comes out the same.
#pragma once

#include "platform/render/draw_list.h"

#include <functional>

namespace bw {

/// The most parts that a piece is cut into.
inline constexpr std::size_t kMostParts = 16;

/// Of a screen drawn on `grid`. A piece for which `steady` holds is drawn as it was in the last screen, and is cut only
/// around covers that are steady too: cut around one that moves, such as a pointing hand over a table, it would change
/// with it over all its width, and all of it would be drawn again.
Pieces culled(const Pieces& pieces, const PixelGrid& grid, const std::function<bool(const Piece&)>& steady);
/// The whole pixels of the screen, from its lower left, that the piece paints over whatever was there.
std::optional<Rect> coverOf(const Piece& piece, const PixelGrid& grid);
/// Whether the piece paints every pixel of the screen over whatever was there.
bool paintsAll(const Piece& piece, const PixelGrid& grid);

} // namespace bw
