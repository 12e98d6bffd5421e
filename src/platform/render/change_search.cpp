#include "platform/render/change_search.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace bw {
namespace {

/// Of the framebuffer: a screen that changes over more than this is drawn whole, which costs fewer calls.
constexpr float kMostChanged = 0.75F;
/// Boxes about changed pieces: more are put in one box about them all. Each part of a piece cut around covers brings
/// one, and the home screen at rest brings up to 150.
constexpr std::size_t kMostToChooseAmong = 256;

float areaOf(const Rect& box)
{
    return box.empty() ? 0 : box.width * box.height;
}

} // namespace

std::optional<std::vector<const Piece*>> piecesChanged(const Pieces& before, const Pieces& now)
{
    // Told apart by number, as most of them are the same at the start and at the end.
    const auto hash = [](const Piece* piece) { return PieceHash{}(*piece); };
    const auto same = [](const Piece* a, const Piece* b) { return *a == *b; };
    std::unordered_map<const Piece*, int, decltype(hash), decltype(same)> numbers(before.size() + now.size(), hash,
                                                                                  same);
    const auto numbered = [&](const Pieces& pieces) {
        std::vector<int> numbering;
        numbering.reserve(pieces.size());
        for (const Piece& piece : pieces)
            numbering.push_back(numbers.try_emplace(&piece, static_cast<int>(numbers.size())).first->second);
        return numbering;
    };
    const std::vector<int> a = numbered(before);
    const std::vector<int> b = numbered(now);
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start])
        ++start;
    std::size_t end = 0;
    while (end < a.size() - start && end < b.size() - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    const std::size_t rows = a.size() - start - end;
    const std::size_t columns = b.size() - start - end;
    if (rows * columns > kMostCompared)
        return std::nullopt;
    // The longest common run of what lies between, from each pair of places onwards.
    std::vector<std::uint16_t> longest((rows + 1) * (columns + 1));
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return longest[i * (columns + 1) + j]; };
    for (std::size_t i = rows; i-- > 0;)
        for (std::size_t j = columns; j-- > 0;)
            at(i, j) = a[start + i] == b[start + j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                                    : std::max(at(i + 1, j), at(i, j + 1));
    std::vector<const Piece*> changed;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && a[start + i] == b[start + j]) {
            ++i;
            ++j;
        } else if (j == columns || (i < rows && at(i + 1, j) >= at(i, j + 1))) {
            changed.push_back(&before[start + i++]);
        } else {
            changed.push_back(&now[start + j++]);
        }
    }
    return changed;
}

std::optional<Rect> reachOf(const Piece& piece, const PixelGrid& grid)
{
    if (piece.kind.picture)
        return piece.bounds;
    // A clip's stencil is cleared within its scissor, or everywhere.
    if (piece.kind.scissor.empty())
        return std::nullopt;
    return grid.deviceOf(piece.kind.scissor);
}

std::optional<std::vector<Rect>> changedBoxes(const DrawList& before, const DrawList& now, const PixelGrid& grid)
{
    if (now.viewport != before.viewport || now.clear != before.clear)
        return std::nullopt;
    std::vector<Rect> boxes;
    if (!addBoxesAbout(piecesChanged(before.pieces, now.pieces), grid, boxes))
        return std::nullopt;
    return boxes;
}

bool addBoxesAbout(const std::optional<std::vector<const Piece*>>& changed, const PixelGrid& grid,
                   std::vector<Rect>& boxes)
{
    if (!changed)
        return false;
    for (const Piece* piece : *changed) {
        const std::optional<Rect> reach = reachOf(*piece, grid);
        if (!reach)
            return false;
        if (reach->empty())
            continue;
        const Rect box = grid.onBlocks(grid.pixelsReached(*reach));
        if (!box.empty())
            boxes.push_back(box);
    }
    return true;
}

std::vector<Rect> partsAbout(std::vector<Rect> boxes, const PixelGrid& grid)
{
    std::vector<Rect> parts = fewBoxesAbout(std::move(boxes), kMostChangedParts);
    const float area = std::accumulate(parts.begin(), parts.end(), 0.0F,
                                       [](float sum, const Rect& part) { return sum + part.width * part.height; });
    if (parts.empty() || area > kMostChanged * grid.pixels.width * grid.pixels.height)
        return {};
    return parts;
}

// The two that a box about both would add the least to are put in one, until at most `most` are left, and those are
// then cut apart where they overlap.
std::vector<Rect> fewBoxesAbout(std::vector<Rect> boxes, std::size_t most)
{
    const auto added = [&](const Rect& a, const Rect& b) {
        return areaOf(a.joined(b)) - areaOf(a) - areaOf(b) + areaOf(a.overlap(b));
    };
    // First, for nothing, each into one that holds it or lines up with it, as a piece moved by less than a block
    // does with where it was.
    std::vector<Rect> kept;
    for (const Rect& box : boxes) {
        const auto into = std::ranges::find_if(kept, [&](const Rect& other) { return added(other, box) <= 0; });
        if (into == kept.end())
            kept.push_back(box);
        else
            *into = into->joined(box);
    }
    boxes = std::move(kept);
    // Choosing among many, as a shower of particles brings, would cost more than it saves.
    if (boxes.size() > kMostToChooseAmong)
        return {std::accumulate(boxes.begin(), boxes.end(), boxes.front(), std::mem_fn(&Rect::joined))};
    // Each box's nearest, the one that a box about both would add the least to, is kept, so that a join looks again
    // only at the box joined and at those whose nearest it took: the other pairs are as they were.
    struct Nearest {
        std::size_t box = 0;
        float adds = std::numeric_limits<float>::infinity();
    };
    std::vector<Nearest> nearest(boxes.size());
    const auto findNearest = [&](std::size_t i) {
        nearest[i] = {};
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            const float adds = j == i ? nearest[i].adds : added(boxes[i], boxes[j]);
            if (adds < nearest[i].adds)
                nearest[i] = {j, adds};
        }
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const float adds = added(boxes[i], boxes[j]);
            if (adds < nearest[i].adds)
                nearest[i] = {j, adds};
            if (adds < nearest[j].adds)
                nearest[j] = {i, adds};
        }
    }
    while (boxes.size() > most) {
        const std::size_t into =
            static_cast<std::size_t>(std::ranges::min_element(nearest, {}, &Nearest::adds) - nearest.begin());
        const std::size_t gone = nearest[into].box;
        boxes[into] = boxes[into].joined(boxes[gone]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(gone));
        nearest.erase(nearest.begin() + static_cast<std::ptrdiff_t>(gone));
        const std::size_t joined = into > gone ? into - 1 : into;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            Nearest& other = nearest[i];
            const bool lost = other.box == into || other.box == gone;
            other.box -= other.box > gone ? 1 : 0;
            if (i == joined || lost) {
                findNearest(i);
            } else if (const float adds = added(boxes[i], boxes[joined]); adds < other.adds) {
                other = {joined, adds};
            }
        }
    }
    return apart(boxes);
}

// The boxes' runs across each band between their edges, joined where they meet, and a band's joined to the one below
// where they are alike.
std::vector<Rect> apart(const std::vector<Rect>& boxes)
{
    std::vector<float> edges;
    for (const Rect& box : boxes)
        edges.insert(edges.end(), {box.y, box.high().y});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    using Run = std::pair<float, float>;
    std::vector<Rect> parts;
    std::vector<Run> below;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const float bottom = edges[band];
        const float top = edges[band + 1];
        std::vector<Run> runs;
        for (const Rect& box : boxes)
            if (box.y <= bottom && box.high().y >= top)
                runs.emplace_back(box.x, box.high().x);
        std::ranges::sort(runs);
        std::vector<Run> joined;
        for (const Run& run : runs) {
            if (!joined.empty() && run.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, run.second);
            else
                joined.push_back(run);
        }
        if (!joined.empty() && joined == below) {
            for (auto part = parts.end() - static_cast<std::ptrdiff_t>(joined.size()); part != parts.end(); ++part)
                part->height = top - part->y;
            continue;
        }
        for (const auto& [left, right] : joined)
            parts.push_back({left, bottom, right - left, top - bottom});
        below = std::move(joined);
    }
    return parts;
}

// Each part is drawn on its own, by the pieces that reach into it, cut to it by the scissor: a piece drawn for one
// costs no other its vertices.
Pieces withinParts(const Pieces& pieces, const std::vector<Rect>& parts, const PixelGrid& grid)
{
    Pieces within;
    for (const Rect& part : parts) {
        for (const Piece& piece : pieces) {
            const std::optional<Rect> reach = reachOf(piece, grid);
            const Rect scissor = piece.kind.scissor.empty() ? part : piece.kind.scissor.overlap(part);
            if (scissor.empty() || (reach && !grid.pixelsAbout(*reach).meets(part)))
                continue;
            Piece& drawn = within.emplace_back(piece);
            drawn.kind.scissor = scissor;
            // What it shades, for the count.
            drawn.bounds = drawn.bounds.overlap(grid.deviceOf(scissor));
        }
    }
    return within;
}

} // namespace bw
