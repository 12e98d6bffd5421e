#include "platform/render/still_picture.h"

#include "platform/render/cull.h"

#include <algorithm>
#include <span>

namespace bw {
namespace {

/// In screens: a still picture costs one a frame to draw, and one more each time that it is made again. Drawn texel
/// for pixel, it costs a GPU less than a background drawn smooth at another size does, so two thirds of a screen of
/// that is worth one.
constexpr double kWorthStill = 0.65;
constexpr double kWorthRedrawing = 0.25;
/// A still picture that holds is made larger only for what has stayed the same this many pictures: a puppy that
/// pauses for a picture or two between moves would have it made again and again.
constexpr int kSteadyToGrow = 30;

Pieces chosen(const Pieces& pieces, const std::vector<bool>& marks)
{
    Pieces some;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (marks[i])
            some.push_back(pieces[i]);
    return some;
}

} // namespace

// What was drawn the same in the last picture is worth a still picture once it has stayed so for two. One that
// breaks, as when an animation in it moves on, is made again of what has stayed the same since it was made, where that
// is worth it, and takes in the rest only as it grows.
StillPicture::Plan StillPicture::plan(const DrawList& screen, int number, glm::vec3 lastClear, bool fits,
                                      const PixelGrid& grid)
{
    const Pieces& pieces = screen.pieces;
    number_ = number;
    std::vector<bool> held =
        holdable(pieces, [this](const Piece& piece) { return made_ && made_->set.contains(piece); });
    bool holds = made_ && fits && made_->clear == screen.clear && chosen(pieces, held) == made_->pieces;

    std::unordered_map<Piece, int, PieceHash> since;
    for (const Piece& piece : pieces) {
        const auto before = sameSince_.find(piece);
        since.emplace(piece, before == sameSince_.end() ? number : before->second);
    }
    sameSince_ = std::move(since);
    std::vector<bool> steady = sameSince(pieces, number - 1);
    if (made_ && !holds) {
        std::vector<bool> lasting = sameSince(pieces, made_->number);
        if (screensOf(chosen(pieces, lasting)) >= kWorthStill)
            steady = std::move(lasting);
    }
    Pieces candidates = chosen(pieces, steady);
    const bool sameAgain = candidates == lastCandidates_ && screen.clear == lastClear;
    steadyFor_ = sameAgain ? steadyFor_ + 1 : 0;
    const double worth = screensOf(candidates);
    const bool grows = steadyFor_ >= kSteadyToGrow && made_ && worth >= screensOf(made_->pieces) + kWorthRedrawing;
    const bool renewed = sameAgain && worth >= kWorthStill && (!holds || grows);
    Plan plan;
    if (renewed) {
        made_ = Made{candidates, {candidates.begin(), candidates.end()}, screen.clear, number};
        plan.remade = candidates;
        held = steady;
        holds = true;
    }
    lastCandidates_ = std::move(candidates);
    if (!holds) {
        const bool paintsOverAll =
            std::ranges::any_of(pieces, [&](const Piece& piece) { return paintsAll(piece, grid); });
        plan.clearing = paintsOverAll ? grid.pixels : Rect{};
        plan.rest = pieces;
        return plan;
    }
    if (!renewed) {
        plan.clearing = grid.pixels;
        plan.drawsStill = true;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!held[i])
            plan.rest.push_back(pieces[i]);
    return plan;
}

bool StillPicture::drawnBefore(const Piece& piece) const
{
    const auto since = sameSince_.find(piece);
    return since != sameSince_.end() && since->second < number_;
}

std::vector<bool> StillPicture::sameSince(const Pieces& pieces, int number) const
{
    return holdable(pieces, [&](const Piece& piece) { return sameSince_.at(piece) <= number; });
}

std::vector<bool> StillPicture::holdable(const Pieces& pieces, const std::function<bool(const Piece&)>& takes) const
{
    // A piece drawn before the still picture in place of its turn must have nothing that changes under it. A clip
    // goes into it whole or not at all, its stencil with it.
    std::vector<bool> held(pieces.size(), false);
    std::vector<Rect> changing;
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t end = first + 1;
        while (pieces[first].kind.clip.depth > 0 && end < pieces.size() && pieces[end].kind.clip.depth > 0)
            ++end;
        const auto run = std::span(pieces).subspan(first, end - first);
        const bool holds = std::ranges::all_of(run, [&](const Piece& piece) {
            const auto under = [&](const Rect& bounds) { return bounds.meets(piece.bounds); };
            return (!piece.paints() || std::ranges::none_of(changing, under)) && takes(piece);
        });
        for (std::size_t i = first; i < end; ++i) {
            held[i] = holds;
            if (!holds && pieces[i].paints())
                changing.push_back(pieces[i].bounds);
        }
        first = end;
    }
    return held;
}

} // namespace bw
