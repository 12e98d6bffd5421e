// Finding where a screen differs from the one before it on a surface that keeps its picture, so that only that is
// drawn again. A pixel that no changed piece reaches is drawn by the same pieces as before, in the same order, over
// what it held: it comes out as it is. The pieces kept are the longest run of the last screen's that this one draws in
// the same order, and each of the others, of this screen or the last, has changed what it reaches.
#pragma once

#include "platform/render/draw_list.h"

namespace bw {

/// Pairs of pieces: telling apart two screens that differ over more costs more than drawing the screen whole.
inline constexpr std::size_t kMostCompared = 1 << 18;
/// The most parts of the screen drawn apart, before they are cut where they overlap: each costs every batch that meets
/// it a call of its own. Of two, four and six, six made frames in play slowest, and two cost most at rest.
inline constexpr std::size_t kMostChangedParts = 4;

/// The pieces of either that are not among the longest run of `before` that `now` draws in the same order; none
/// where that costs too much to find.
std::optional<std::vector<const Piece*>> piecesChanged(const Pieces& before, const Pieces& now);
/// Where a piece may change what the framebuffer or its stencil holds, in device coordinates; none for everywhere.
std::optional<Rect> reachOf(const Piece& piece, const PixelGrid& grid);
/// Boxes of pixels about where `now` may differ from `before`, on the GPU's blocks; none where it is to be drawn
/// whole.
std::optional<std::vector<Rect>> changedBoxes(const DrawList& before, const DrawList& now, const PixelGrid& grid);
/// Adds boxes about the pieces changed. False where the screen is to be drawn whole.
bool addBoxesAbout(const std::optional<std::vector<const Piece*>>& changed, const PixelGrid& grid,
                   std::vector<Rect>& boxes);
/// The parts of the framebuffer to draw about these boxes, apart; none where it is to be drawn whole.
std::vector<Rect> partsAbout(std::vector<Rect> boxes, const PixelGrid& grid);
/// The pixels of some boxes and a few more, in at most `most` boxes before they are cut apart where they overlap.
std::vector<Rect> fewBoxesAbout(std::vector<Rect> boxes, std::size_t most);
/// The pixels of some boxes on whole pixels, in boxes that do not overlap.
std::vector<Rect> apart(const std::vector<Rect>& boxes);
/// The pieces that draw into the parts, once for each part, cut to it by the scissor.
Pieces withinParts(const Pieces& pieces, const std::vector<Rect>& parts, const PixelGrid& grid);

} // namespace bw
