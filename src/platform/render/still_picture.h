// The still picture: the pieces of the screen that are drawn the same way picture after picture, and that nothing
// which changes lies under, drawn once into a picture of their own. A still background of several layers then costs
// one screen's worth of pixels a picture.
#pragma once

#include "platform/render/draw_list.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace bw {

class StillPicture {
public:
    /// What to draw of a screen.
    struct Plan {
        /// Where the still picture is made again: what to draw into it, on the screen, to copy from there.
        std::optional<Pieces> remade;
        /// Whether the still picture is drawn first, as it was.
        bool drawsStill = false;
        /// The pieces to draw after it, or all of them.
        Pieces rest;
        /// The screen is cleared around this box, the pixels that the picture paints over whatever they held; with an
        /// empty one, all of it; with none, not at all.
        std::optional<Rect> clearing;
    };

    /// Of the screen numbered `screen`, drawn on `grid`, the one before having been cleared to `lastClear`. `fits`
    /// tells that there is a still picture of the screen's size.
    Plan plan(const DrawList& screen, int number, glm::vec3 lastClear, bool fits, const PixelGrid& grid);
    /// Whether the piece was drawn the same way in the screen before the one last planned.
    bool drawnBefore(const Piece& piece) const;
    /// Its picture is lost: the next that serves is made afresh.
    void forget() { made_ = {}; }

private:
    /// Which pieces could be drawn first, out of their turn, of those that `takes` wants.
    std::vector<bool> holdable(const Pieces& pieces, const std::function<bool(const Piece&)>& takes) const;
    std::vector<bool> sameSince(const Pieces& pieces, int number) const;

    /// What the still picture was made of.
    struct Made {
        Pieces pieces;
        std::unordered_set<Piece, PieceHash> set;
        glm::vec3 clear{};
        int number = 0;
    };

    int number_ = 0;
    std::unordered_map<Piece, int, PieceHash> sameSince_; ///< The screen from which each piece has been the same.
    Pieces lastCandidates_;
    int steadyFor_ = 0; ///< Pictures that the candidates have been the same for, after the first.
    std::optional<Made> made_;
};

} // namespace bw
