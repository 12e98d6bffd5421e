#include "platform/render/cull.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

/// In pixels: a cover smaller than this, or a cut that would save less, is not worth the pieces that it costs.
constexpr float kWorthCutting = 256;
/// A picture with smaller copies is drawn from the copy nearest in size, so from the whole until it is shown at
/// 1/sqrt(2) of its size; a little above that, for the GPU's rounding.
constexpr float kWholeDownTo = 0.74F;

/// What is left of a piece: its edges in device coordinates, those that are the piece's own exactly as they were,
/// and the whole pixels whose middles they may reach as they are drawn.
struct Part {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    Rect reached;
};

/// Blends whose outcome, where the piece is opaque, owes nothing to what was there.
bool paintsOver(const Blend& blend)
{
    return blend == Blend{} || blend == kOverwrite;
}

/// Whether two boxes share some area; cheaper than their overlap, which most pieces and covers do not have.
bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.high().x <= outer.high().x &&
           inner.high().y <= outer.high().y;
}

// The parallelogram is the corner's sum of its two sides from it. About its middle, a point `d` is inside where both
// of `d`'s parts along the half sides are at most one; for an upright box of half sizes w and h, where
// `a w + b h <= 1` for each side's row of the inverse: the largest box is where one of those bounds alone has its
// largest box, or where the two meet.
std::optional<Rect> uprightWithin(Vec2 corner, Vec2 acrossEnd, Vec2 upEnd)
{
    const Vec2 halfAcross = (acrossEnd - corner) / 2.0F;
    const Vec2 halfUp = (upEnd - corner) / 2.0F;
    const Vec2 middle = corner + halfAcross + halfUp;
    const float determinant = halfAcross.x * halfUp.y - halfUp.x * halfAcross.y;
    if (std::abs(determinant) < 1e-6F)
        return std::nullopt;
    const std::array<Vec2, 2> bounds{glm::abs(Vec2{halfUp.y, -halfUp.x} / determinant),
                                     glm::abs(Vec2{-halfAcross.y, halfAcross.x} / determinant)};
    const auto fits = [&](Vec2 half) {
        return std::ranges::all_of(bounds, [&](Vec2 bound) { return glm::dot(bound, half) <= 1 + 1e-5F; });
    };
    std::vector<Vec2> candidates;
    for (const Vec2& bound : bounds)
        if (bound.x > 0 && bound.y > 0)
            candidates.push_back(0.5F / bound);
    const float meeting = bounds[0].x * bounds[1].y - bounds[1].x * bounds[0].y;
    if (std::abs(meeting) > 1e-9F)
        candidates.push_back(Vec2{bounds[1].y - bounds[0].y, bounds[0].x - bounds[1].x} / meeting);
    std::optional<Vec2> best;
    for (const Vec2& half : candidates)
        if (half.x > 0 && half.y > 0 && fits(half) && (!best || half.x * half.y > best->x * best->y))
            best = half;
    if (!best)
        return std::nullopt;
    return Rect::spanning(middle - *best, middle + *best);
}

/// Cuts the pieces of one screen around the covers of those after them.
class Cutter {
public:
    explicit Cutter(const PixelGrid& grid) : screen_(grid.pixels.width, grid.pixels.height) {}

    /// What is left of a painting piece under the covers, added to `kept`, in which the pieces run backwards.
    void uncover(const Piece& piece, const std::vector<Rect>& covers, Pieces& kept) const;

private:
    Part partWithin(float left, float bottom, float right, float top) const;
    /// Adds the parts of `part` around the pixels `hidden`, some of those that it reaches.
    void addAround(const Part& part, const Rect& hidden, std::vector<Part>& parts) const;
    static Piece cutTo(const Piece& piece, const Part& part);

    Vec2 screen_;
};

void Cutter::uncover(const Piece& piece, const std::vector<Rect>& covers, Pieces& kept) const
{
    Vec2 low = piece.corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : piece.corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const Part whole = partWithin(low.x, low.y, high.x, high.y);
    const auto meets = [&](const Rect& cover) { return overlaps(whole.reached, cover); };
    if (std::ranges::none_of(covers, meets)) {
        kept.push_back(piece);
        return;
    }
    // The parts do not overlap and look alike, so their order does not matter.
    const bool cuttable = isUpright(piece);
    const Rect onScreen{0, 0, screen_.x, screen_.y};
    std::vector<Part> parts{whole};
    bool changed = false;
    for (const Rect& cover : covers) {
        if (!meets(cover))
            continue;
        for (std::size_t i = 0; i < parts.size();) {
            const Part part = parts[i];
            const Rect hidden = part.reached.overlap(cover);
            // What lies beyond the screen is never drawn, so it need not be covered.
            const bool gone = overlaps(part.reached, cover) && within(part.reached.overlap(onScreen), cover);
            const bool cut = overlaps(part.reached, cover) && !gone && cuttable &&
                             hidden.width * hidden.height >= kWorthCutting && parts.size() + 3 <= kMostParts;
            if (!gone && !cut) {
                ++i;
                continue;
            }
            parts[i] = parts.back();
            parts.pop_back();
            if (cut)
                addAround(part, hidden, parts);
            changed = true;
        }
    }
    if (!changed) {
        kept.push_back(piece);
        return;
    }
    for (const Part& part : parts)
        kept.push_back(cutTo(piece, part));
}

Part Cutter::partWithin(float left, float bottom, float right, float top) const
{
    // A pixel is drawn where its middle is inside; one that an edge passes close by may go either way.
    const auto first = [](float device, float pixels) {
        return std::ceil((device + 1) * pixels / 2 - 0.5F - kSnapping);
    };
    const auto end = [](float device, float pixels) {
        return std::floor((device + 1) * pixels / 2 - 0.5F + kSnapping) + 1;
    };
    return {left, bottom, right, top,
            Rect::spanning({first(left, screen_.x), first(bottom, screen_.y)},
                           {end(right, screen_.x), end(top, screen_.y)})};
}

void Cutter::addAround(const Part& part, const Rect& hidden, std::vector<Part>& parts) const
{
    const auto deviceX = [this](float pixel) { return pixel * 2 / screen_.x - 1; };
    const auto deviceY = [this](float pixel) { return pixel * 2 / screen_.y - 1; };
    const bool below = hidden.y > part.reached.y;
    const bool above = hidden.high().y < part.reached.high().y;
    const float bottom = below ? deviceY(hidden.y) : part.bottom;
    const float top = above ? deviceY(hidden.high().y) : part.top;
    if (below)
        parts.push_back(partWithin(part.left, part.bottom, part.right, bottom));
    if (above)
        parts.push_back(partWithin(part.left, top, part.right, part.top));
    if (hidden.x > part.reached.x)
        parts.push_back(partWithin(part.left, bottom, deviceX(hidden.x), top));
    if (hidden.high().x < part.reached.high().x)
        parts.push_back(partWithin(deviceX(hidden.high().x), bottom, part.right, top));
}

Piece Cutter::cutTo(const Piece& piece, const Part& part)
{
    const Vertex& origin = piece.corners[0];
    const Vertex& across = piece.corners[1];
    const Vertex& up = piece.corners[5];
    Piece cut = piece;
    cut.bounds = Rect::spanning({part.left, part.bottom}, {part.right, part.top});
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // A flip puts the quad's first corner on the right or at the top.
        const float x = (kCorners[i].x == 0) == (origin.position.x < across.position.x) ? part.left : part.right;
        const float y = (kCorners[i].y == 0) == (origin.position.y < up.position.y) ? part.bottom : part.top;
        const float s = (x - origin.position.x) / (across.position.x - origin.position.x);
        const float t = (y - origin.position.y) / (up.position.y - origin.position.y);
        cut.corners[i].position = {x, y};
        cut.corners[i].uv = origin.uv + s * (across.uv - origin.uv) + t * (up.uv - origin.uv);
    }
    return cut;
}

} // namespace

// Backwards, so that the covers of all the pieces after a piece are known when it comes.
Pieces culled(const Pieces& pieces, const PixelGrid& grid, const std::function<bool(const Piece&)>& steady)
{
    const Cutter cutter(grid);
    std::vector<Rect> covers;
    std::vector<Rect> steadyCovers;
    Pieces kept;
    kept.reserve(pieces.size());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::optional<Rect> cover = coverOf(*piece, grid);
        const bool isSteady = steady(*piece);
        const std::vector<Rect>& over = isSteady ? steadyCovers : covers;
        if (piece->paints() && !over.empty())
            cutter.uncover(*piece, over, kept);
        else
            kept.push_back(*piece);
        // Largest first, so that the few parts that a piece may be cut into go to what saves most.
        const auto larger = [](const Rect& a, const Rect& b) { return a.width * a.height > b.width * b.height; };
        if (cover)
            covers.insert(std::ranges::upper_bound(covers, *cover, larger), *cover);
        if (cover && isSteady)
            steadyCovers.insert(std::ranges::upper_bound(steadyCovers, *cover, larger), *cover);
    }
    if (covers.empty())
        return pieces;
    std::ranges::reverse(kept);
    return kept;
}

// Where its picture is solid, an opaque piece drawn over what is there leaves alpha 1 whatever was under it.
std::optional<Rect> coverOf(const Piece& piece, const PixelGrid& grid)
{
    const Kind& kind = piece.kind;
    if (!piece.paints() || kind.clip.depth > 0 || !paintsOver(kind.blend) || piece.corners[0].color.alpha < 255)
        return std::nullopt;
    const Picture& picture = *kind.picture;
    const Vertex& origin = piece.corners[0];
    const Vertex& across = piece.corners[1];
    const Vertex& up = piece.corners[5];

    // In texture coordinates, which run over the ink with v from the top.
    const std::optional<std::pair<Vec2, Vec2>> solid = picture.solidWithin(
        glm::min(origin.uv, glm::min(across.uv, up.uv)), glm::max(origin.uv, glm::max(across.uv, up.uv)));
    if (!solid)
        return std::nullopt;
    const Rect& ink = picture.ink();
    const Vec2 texels{ink.width * picture.extent().width, ink.height * picture.extent().height};
    auto [low, high] = *solid;
    // Smooth sampling mixes a texel with its neighbours, so the texels at the solid part's rim may take in clear ones;
    // past the picture's edge it reads its edge again.
    for (const int axis : {0, 1}) {
        if (low[axis] * texels[axis] > 0.5F)
            low[axis] += 1 / texels[axis];
        if (high[axis] * texels[axis] < texels[axis] - 0.5F)
            high[axis] -= 1 / texels[axis];
    }

    const Rect& viewport = grid.pixels;
    const Vec2 screen{viewport.width, viewport.height};
    const std::array<const Vertex*, 2> ends{&across, &up};
    // Along each side of the piece: where the solid part starts and ends, as fractions of the side.
    Vec2 first{};
    Vec2 last{};
    for (const int axis : {0, 1}) {
        const Vertex& end = *ends[axis];
        const float uvs = end.uv[axis] - origin.uv[axis];
        const float pixels = glm::length((end.position - origin.position) * screen / 2.0F);
        // A picture shown much smaller than it is is drawn from its smaller copies, where clear texels bleed in.
        if (uvs == 0 || (picture.hasMipmaps() && kind.smooth && pixels < kWholeDownTo * std::abs(uvs) * texels[axis]))
            return std::nullopt;
        const float from = (std::max(low[axis], std::min(origin.uv[axis], end.uv[axis])) - origin.uv[axis]) / uvs;
        const float to = (std::min(high[axis], std::max(origin.uv[axis], end.uv[axis])) - origin.uv[axis]) / uvs;
        if ((from < to) != (uvs > 0) || from == to)
            return std::nullopt;
        first[axis] = std::min(from, to);
        last[axis] = std::max(from, to);
    }
    // In pixels from the screen's lower left.
    const auto at = [&](Vec2 fractions) {
        const Vec2 device = origin.position + fractions.x * (across.position - origin.position) +
                            fractions.y * (up.position - origin.position);
        return (device + 1.0F) * screen / 2.0F;
    };
    std::optional<Rect> cover = isUpright(piece)
                                    ? Rect::spanning(glm::min(at(first), at(last)), glm::max(at(first), at(last)))
                                    : uprightWithin(at(first), at(Vec2{last.x, first.y}), at(Vec2{first.x, last.y}));
    if (!cover)
        return std::nullopt;
    // On the grid of the blocks that the GPU shades together, so that no block along a cut is shaded twice; the
    // screen's own edges cut nothing.
    const Vec2 offset{viewport.x, viewport.y};
    Vec2 from = glm::ceil((cover->low() + offset) / kBlock) * kBlock - offset;
    Vec2 to = glm::floor((cover->high() + offset) / kBlock) * kBlock - offset;
    for (const int axis : {0, 1}) {
        if (cover->low()[axis] <= 0)
            from[axis] = 0;
        if (cover->high()[axis] >= screen[axis])
            to[axis] = screen[axis];
    }
    if (from.x >= to.x || from.y >= to.y)
        return std::nullopt;
    cover = Rect::spanning(from, to);
    // A piece in a clip that the scissor cuts covers only what the scissor lets through.
    if (!kind.scissor.empty())
        cover = cover->overlap(
            Rect{kind.scissor.x - viewport.x, kind.scissor.y - viewport.y, kind.scissor.width, kind.scissor.height});
    if (cover->width * cover->height < kWorthCutting)
        return std::nullopt;
    return cover;
}

bool paintsAll(const Piece& piece, const PixelGrid& grid)
{
    // Asked of every piece of a picture without a still picture: most are let go at a glance at where they lie.
    constexpr float kNear = 1e-3F;
    if (piece.bounds.x > -1 + kNear || piece.bounds.y > -1 + kNear || piece.bounds.high().x < 1 - kNear ||
        piece.bounds.high().y < 1 - kNear)
        return false;
    const std::optional<Rect> cover = coverOf(piece, grid);
    return cover && cover->contains({0, 0}) && cover->contains({grid.pixels.width, grid.pixels.height});
}

} // namespace bw
