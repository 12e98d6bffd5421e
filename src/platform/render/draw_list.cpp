#include "platform/render/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace bw {
namespace {

/// Nearer than this to a pixel's middle, an edge counts as on it. Between that and `kNotNear`, a rasteriser that rounds
/// to a sixteenth of a pixel might put it on either side.
constexpr float kOnMiddle = 1e-4F;
constexpr float kNotNear = 1.0F / 16;

/// The first pixel past an edge along one axis, pixel i's middle being at i, given whether a pixel whose middle lies on
/// the edge is past it; nothing where the edge is too near a middle to be sure.
std::optional<float> firstPixel(float edge, bool middleIsPast)
{
    const float nearest = std::round(edge);
    const float off = std::abs(edge - nearest);
    if (off < kOnMiddle)
        return middleIsPast ? nearest : nearest + 1;
    if (off < kNotNear)
        return std::nullopt;
    return std::ceil(edge);
}

} // namespace

bool Piece::operator==(const Piece& other) const
{
    const auto same = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color && a.offset == b.offset;
    };
    // A clip's serial only tells it from its neighbours: the same stencils drawn the same way clip the same.
    const auto drawnAs = [](const Kind& kind) {
        return std::tie(kind.look, kind.blend, kind.smooth, kind.clip.depth, kind.clip.marking, kind.clip.inverted,
                        kind.scissor);
    };
    return drawnAs(kind) == drawnAs(other.kind) && std::ranges::equal(corners, other.corners, same);
}

std::size_t PieceHash::operator()(const Piece& piece) const
{
    std::size_t hash = std::hash<std::uint64_t>{}(piece.kind.look);
    for (const Vertex& corner : piece.corners)
        for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y})
            hash = hash * 31 + std::hash<float>{}(value);
    return hash;
}

Vec2 PixelGrid::inPixels(Vec2 device) const
{
    return pixels.low() + (device + 1.0F) / 2.0F * Vec2{pixels.width, pixels.height};
}

Rect PixelGrid::deviceOf(const Rect& box) const
{
    const Vec2 size{pixels.width, pixels.height};
    return Rect::spanning((box.low() - pixels.low()) / size * 2.0F - 1.0F,
                          (box.high() - pixels.low()) / size * 2.0F - 1.0F);
}

Rect PixelGrid::pixelsAbout(const Rect& device) const
{
    return Rect::spanning(inPixels(device.low()), inPixels(device.high()));
}

Rect PixelGrid::pixelsReached(const Rect& device) const
{
    return Rect::spanning(glm::floor(inPixels(device.low())) - 1.0F, glm::ceil(inPixels(device.high())) + 1.0F)
        .overlap(pixels);
}

Rect PixelGrid::pixelsOf(const Rect& device) const
{
    // With pixel i's middle at i. Edges beyond the framebuffer take no pixel that might be in doubt.
    const Vec2 low = glm::max(inPixels(device.low()) - 0.5F, pixels.low() - 0.5F);
    const Vec2 high = glm::min(inPixels(device.high()) - 0.5F, pixels.high() - 0.5F);
    const auto onMiddle = [](float edge) { return std::abs(edge - std::round(edge)) < kOnMiddle; };
    const bool onSomeMiddle = onMiddle(low.x) || onMiddle(low.y) || onMiddle(high.x) || onMiddle(high.y);
    const std::optional<EdgeRule> rule = onSomeMiddle ? edgeRule : EdgeRule{};
    if (!rule)
        return {};
    const std::optional<float> left = firstPixel(low.x, rule->left);
    const std::optional<float> bottom = firstPixel(low.y, rule->bottom);
    const std::optional<float> right = firstPixel(high.x, !rule->right);
    const std::optional<float> top = firstPixel(high.y, !rule->top);
    if (!left || !bottom || !right || !top)
        return {};
    return Rect::spanning({*left, *bottom}, {*right, *top});
}

Rect PixelGrid::onBlocks(const Rect& box) const
{
    return Rect::spanning(glm::floor(box.low() / kBlock) * kBlock, glm::ceil(box.high() / kBlock) * kBlock)
        .overlap(pixels);
}

double screensOf(const Pieces& pieces)
{
    constexpr Rect kDevice{-1, -1, 2, 2};
    double screens = 0;
    for (const Piece& piece : pieces) {
        const Rect shown = piece.bounds.overlap(kDevice);
        if (!shown.empty())
            screens += shown.width * shown.height / (kDevice.width * kDevice.height);
    }
    return screens;
}

bool isUpright(const Piece& piece)
{
    const Vec2 origin = piece.corners[0].position;
    const Vec2 across = piece.corners[1].position;
    const Vec2 up = piece.corners[5].position;
    return origin.y == across.y && origin.x == up.x && origin.x != across.x && origin.y != up.y;
}

Piece screenFilling(Picture& picture, Blend blend, bool smooth)
{
    Piece piece{.kind = {.picture = &picture, .look = picture.look(), .blend = blend, .smooth = smooth},
                .bounds = {-1, -1, 2, 2}};
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        piece.corners[i] = {kCorners[i] * 2.0F - 1.0F, kCorners[i], {255, 255, 255, 255}, {}};
    return piece;
}

} // namespace bw
