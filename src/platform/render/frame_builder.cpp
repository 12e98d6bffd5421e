#include "platform/render/frame_builder.h"

#include "platform/render/clips.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace bw {
namespace {

constexpr int kStencilBits = 8;

/// Where `inner`, a part of `outer`, lands when `outer` is laid over `onto`.
Rect remap(const Rect& inner, const Rect& outer, const Rect& onto)
{
    const Vec2 factor = (onto.high() - onto.low()) / (outer.high() - outer.low());
    return Rect::spanning(onto.low() + (inner.low() - outer.low()) * factor,
                          onto.low() + (inner.high() - outer.low()) * factor);
}

Rect unflipped(const Rect& rect)
{
    return hull(Transform{1}, rect);
}

/// Whether what it transforms keeps its sides upright: scaled or flipped, but not turned.
bool keepsUpright(const Transform& transform)
{
    return transform[0].y == 0 && transform[1].x == 0;
}

bool coversAll(const Transform& transform, const Rect& area, const Rect& world)
{
    const Rect box = hull(transform, area);
    return keepsUpright(transform) && box.contains(world.low() + 0.01F) && box.contains(world.high() - 0.01F);
}

} // namespace

Vec2 pixelsPerTexel(const Quad& quad, Size picture, float pixelsPerUnit)
{
    const Vec2 unitsPerTexel = Vec2{quad.area.width, quad.area.height} /
                               glm::abs(Vec2{quad.source.width, quad.source.height} * picture.extent());
    return Vec2{glm::length(Vec2{quad.transform[0]}), glm::length(Vec2{quad.transform[1]})} * unitsPerTexel *
           pixelsPerUnit;
}

void FrameBuilder::begin(const PixelGrid& grid, Size world)
{
    grid_ = grid;
    world_ = Rect::of(world);
    pixelsPerUnit_ = grid.pixels.width / world.width;
}

bool FrameBuilder::shows(const Quad& quad) const
{
    return quad.alpha > 0 && !quad.area.empty() && hull(quad.transform, quad.area).meets(world_);
}

void FrameBuilder::add(const Quad& quad, Picture& picture)
{
    // Many pictures are screen-sized canvases with little on them: fill only where there is ink.
    const Rect inked = unflipped(quad.source).overlap(picture.ink());
    if (inked.empty())
        return;
    const Rect area = remap(inked, quad.source, quad.area);
    const Rect source = remap(inked, picture.ink(), Rect::spanning({0, 1}, {1, 0}));
    if (drawsInParts(quad, picture)) {
        addInkParts({&picture, picture.look(), quad.blend, quad.smooth, clip_}, quad, inked, {area, source});
        return;
    }
    const bool hidesWhatIsBehind = picture.opaque() && quad.alpha >= 1 && quad.blend == Blend{};
    const bool fillsScreen = clip_.depth == 0 && coversAll(quad.transform, area, world_);
    if (hidesWhatIsBehind && fillsScreen)
        pieces_.clear();
    addQuad({&picture, picture.look(), hidesWhatIsBehind ? kOverwrite : quad.blend, quad.smooth, clip_}, quad, area,
            source);
    pieces_.back().fillsScreen = fillsScreen;
}

// An upright picture shown smaller draws from its smaller copies, whose pixels each stand for many: the parts hold
// all that they can colour only down to a quarter of the picture's size. A turned one is drawn whole: its parts'
// slanted edges would be rounded apart from the whole's.
bool FrameBuilder::drawsInParts(const Quad& quad, const Picture& picture) const
{
    constexpr float kSmallestInParts = 0.25F;
    const bool keepsWhatIsUnder =
        quad.blend.destination == BlendFactor::One || quad.blend.destination == BlendFactor::OneMinusSourceAlpha;
    if (!inParts_ || picture.inkParts().empty() || !keepsWhatIsUnder || !keepsUpright(quad.transform))
        return false;
    const Vec2 shown = pixelsPerTexel(quad, picture.extent(), pixelsPerUnit_);
    return std::min(shown.x, shown.y) >= kSmallestInParts;
}

void FrameBuilder::addQuad(const Kind& kind, const Quad& quad, const Rect& area, const Rect& source)
{
    Corners corners;
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        corners[i] = {glm::mix(area.low(), area.high(), kCorners[i]),
                      glm::mix(source.low(), source.high(), kCorners[i])};
    addPiece(kind, quad, corners);
}

// Each edge is placed on its own, so that parts which meet have their shared corners in the very same places; and
// those on the edges of the ink are placed as the whole quad's would be, so that the picture keeps its outline.
void FrameBuilder::addInkParts(const Kind& kind, const Quad& quad, const Rect& inked, std::pair<Rect, Rect> whole)
{
    const auto& [area, source] = whole;
    const Vec2 inkedLow = inked.low();
    const Vec2 inkedHigh = inked.high();
    const auto along = [&](int axis, float value, const Rect& onto) {
        constexpr float kSame = 1e-6F;
        if (std::abs(value - inkedLow[axis]) <= kSame)
            return onto.low()[axis];
        if (std::abs(value - inkedHigh[axis]) <= kSame)
            return onto.high()[axis];
        return onto.low()[axis] +
               (value - inkedLow[axis]) / (inkedHigh[axis] - inkedLow[axis]) * (onto.high()[axis] - onto.low()[axis]);
    };
    for (const InkPart& part : kind.picture->inkParts()) {
        const float left = std::max(part.left, inkedLow.x);
        const float bottom = std::max(part.bottom, inkedLow.y);
        const float right = std::min(part.right, inkedHigh.x);
        const float top = std::min(part.top, inkedHigh.y);
        if (left >= right || bottom >= top)
            continue;
        Corners corners;
        for (std::size_t i = 0; i < kCorners.size(); ++i) {
            const float u = kCorners[i].x == 0 ? left : right;
            const float v = kCorners[i].y == 0 ? bottom : top;
            corners[i] = {{along(0, u, area), along(1, v, area)}, {along(0, u, source), along(1, v, source)}};
        }
        addPiece(kind, quad, corners);
    }
}

void FrameBuilder::addPiece(const Kind& kind, const Quad& quad, const Corners& corners)
{
    Piece& piece = pieces_.emplace_back(Piece{.kind = kind});
    const auto faded = [&](float channel) { return static_cast<std::uint8_t>(std::lround(channel * quad.alpha)); };
    const Pixel color{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 point = transformed(quad.transform, corners[i].area);
        piece.corners[i] = {point / world_.high() * 2.0F - 1.0F, corners[i].uv, color};
    }
    piece.bounds = Rect::spanning(piece.corners[0].position, piece.corners[0].position);
    for (const Vertex& corner : piece.corners)
        piece.bounds = piece.bounds.joined(Rect::spanning(corner.position, corner.position));
}

void FrameBuilder::beginStencil(bool inverted)
{
    assert(clip_.depth < kStencilBits && !clip_.marking);
    clip_ = {clip_.depth + 1, true, inverted, clip_.serial + 1};
    pieces_.push_back({.kind = {.clip = clip_}});
}

void FrameBuilder::beginClipped()
{
    clip_.marking = false;
}

void FrameBuilder::endClipped()
{
    closeClip(pieces_, clip_.depth, grid_);
    clip_ = {.depth = clip_.depth - 1, .serial = clip_.serial};
}

} // namespace bw
