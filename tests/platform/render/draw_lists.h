// Draw lists made by hand for the renderer's passes: pictures that say what a test wants of them, and pieces over
// boxes of pixels on a screen of 100 by 100.
#pragma once

#include "platform/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace bw {

/// What the passes ask of a picture, as a test sets it. Opaque and solid all over unless told otherwise.
class TestPicture : public Picture {
public:
    Size extent() const override { return size; }
    std::uint64_t look() const override { return lookNumber; }
    const Rect& ink() const override { return inkBox; }
    bool opaque() const override { return isOpaque; }
    const std::optional<Pixel>& plain() const override { return plainColor; }
    std::optional<std::pair<Vec2, Vec2>> solidWithin(Vec2 low, Vec2 high) const override
    {
        if (!solid)
            return std::nullopt;
        const Vec2 from = glm::max(low, solid->low());
        const Vec2 to = glm::min(high, solid->high());
        if (from.x >= to.x || from.y >= to.y)
            return std::nullopt;
        return std::pair{from, to};
    }
    const std::vector<InkPart>& inkParts() const override { return parts; }
    bool hasMipmaps() const override { return false; }

    Size size{100, 100};
    std::uint64_t lookNumber = 1;
    Rect inkBox{0, 0, 1, 1};
    bool isOpaque = true;
    std::optional<Pixel> plainColor;
    std::optional<Rect> solid = Rect{0, 0, 1, 1}; ///< In texture coordinates; none for a picture solid nowhere.
    std::vector<InkPart> parts;
};

inline constexpr Rect kScreen{0, 0, 100, 100};
inline constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

inline PixelGrid screenGrid()
{
    return {.pixels = kScreen};
}

/// The whole picture, upright, over a box of the screen's pixels, as the frame builder makes it: an opaque picture
/// drawn whole overwrites what is under it.
inline Piece pieceOver(Picture& picture, const Rect& pixels, Pixel color = kOpaqueWhite)
{
    const PixelGrid grid = screenGrid();
    const Rect device = grid.deviceOf(pixels);
    const bool overwrites = picture.opaque() && color.alpha == 255;
    Piece piece{.kind = {.picture = &picture, .look = picture.look(), .blend = overwrites ? kOverwrite : Blend{}},
                .bounds = device};
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        piece.corners[i] = {device.low() + kCorners[i] * Vec2{device.width, device.height},
                            {kCorners[i].x, 1 - kCorners[i].y},
                            color,
                            {}};
    return piece;
}

/// The same, turned about its middle.
inline Piece turnedPiece(Picture& picture, const Rect& pixels, float degrees)
{
    Piece piece = pieceOver(picture, pixels);
    const Vec2 middle = piece.bounds.centre();
    const float turn = glm::radians(degrees);
    const glm::mat2 turning{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};
    piece.bounds = Rect::spanning(middle, middle);
    for (Vertex& corner : piece.corners) {
        corner.position = middle + turning * (corner.position - middle);
        piece.bounds = piece.bounds.joined(Rect::spanning(corner.position, corner.position));
    }
    return piece;
}

/// What begins a clip's stencil, clearing its bit within its scissor or, with none, everywhere.
inline Piece stencilClearing(int depth)
{
    return {.kind = {.clip = {.depth = depth, .marking = true, .serial = 1}}};
}

/// Pieces told apart by their look alone, numbered from `first`.
inline Pieces numberedPieces(Picture& picture, std::uint64_t first, std::size_t count)
{
    Pieces pieces;
    for (std::size_t i = 0; i < count; ++i) {
        pieces.push_back(pieceOver(picture, {0, 0, 10, 10}));
        pieces.back().kind.look = first + i;
    }
    return pieces;
}

/// How many of the boxes hold each pixel of the screen, row by row from the lower left. The boxes lie on whole pixels.
inline std::vector<int> coverage(const std::vector<Rect>& boxes)
{
    std::vector<int> counts(100 * 100);
    for (const Rect& box : boxes) {
        const Rect shown = box.overlap(kScreen);
        for (auto y = static_cast<int>(shown.y); y < static_cast<int>(shown.high().y); ++y)
            for (auto x = static_cast<int>(shown.x); x < static_cast<int>(shown.high().x); ++x)
                ++counts.at(static_cast<std::size_t>(y) * 100 + static_cast<std::size_t>(x));
    }
    return counts;
}

} // namespace bw
