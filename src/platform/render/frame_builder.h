// Records the quads of a picture as pieces, in the order that they are drawn, with its clips.
#pragma once

#include "platform/render/draw_list.h"

namespace bw {

/// Along each side of a quad that is not empty, the pixels of the framebuffer that a texel of its picture covers.
Vec2 pixelsPerTexel(const Quad& quad, Size picture, float pixelsPerUnit);

class FrameBuilder {
public:
    /// Starts a picture of `world` on `grid`. The clips go on being numbered from where they were.
    void begin(const PixelGrid& grid, Size world);
    /// Numbered afresh, so that the same clips again on a new screen are the same.
    void restartClips() { clip_ = {}; }
    /// Off, the clear parts of pictures whose ink lies apart are drawn all the same.
    void setDrawingInParts(bool inParts) { inParts_ = inParts; }

    /// Whether any of the quad can be seen.
    bool shows(const Quad& quad) const;
    /// A quad that `shows`, of this picture, which is `quad.texture`'s or the plain white one.
    void add(const Quad& quad, Picture& picture);
    void beginStencil(bool inverted);
    void beginClipped();
    void endClipped();

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const PixelGrid& grid() const { return grid_; }
    Pieces take() { return std::exchange(pieces_, {}); }

private:
    /// Of a quad, before its transform: where each corner lands and what it reads of its picture.
    struct Corner {
        Vec2 area;
        Vec2 uv;
    };
    using Corners = std::array<Corner, 6>;

    bool drawsInParts(const Quad& quad, const Picture& picture) const;
    void addQuad(const Kind& kind, const Quad& quad, const Rect& area, const Rect& source);
    /// `whole` is where the whole of the ink lands, and what it reads of the picture.
    void addInkParts(const Kind& kind, const Quad& quad, const Rect& inked, std::pair<Rect, Rect> whole);
    void addPiece(const Kind& kind, const Quad& quad, const Corners& corners);

    PixelGrid grid_;
    Rect world_;
    float pixelsPerUnit_ = 1;
    bool inParts_ = true;
    ClipState clip_;
    Pieces pieces_;
};

} // namespace bw
