// A picture as a value, before any of it reaches the GPU: the pieces to draw in their order, each with what it is
// drawn with, and the grid of pixels that they land on. The passes that decide what to draw of it are functions of
// their own from pieces to pieces or to boxes of pixels, and none of them touches GL.
#pragma once

#include "engine/ports/renderer.h"
#include "platform/render/pixel.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace bw {

inline constexpr Blend kOverwrite{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kAdding{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kEmptying{BlendFactor::Zero, BlendFactor::Zero};

/// In pixels, from the surface's lower left: a GPU shades pixels in blocks, each of them whole even where a piece
/// covers only some of its pixels, two by two on a phone's and four by four on a software one. Boxes cut on a grid of
/// four lie on both.
inline constexpr float kBlock = 4;
/// In pixels: how far an edge may move as the rasteriser rounds its vertices to its grid.
inline constexpr float kSnapping = 1.0F / 64;
/// The two triangles of a quad, as fractions of its sides.
inline constexpr std::array<Vec2, 6> kCorners{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

/// A part of a picture by its edges, in fractions of the picture from its lower left. Parts that meet have the very
/// same edges, so that the quads drawn from them meet without a gap or a pixel drawn twice.
struct InkPart {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// What the passes know of a picture: where it has ink, and where it is solid.
class Picture {
public:
    virtual ~Picture() = default;

    /// Its size in design units, which one of its pixels is.
    virtual Size extent() const = 0;
    /// Tells the picture, as it looks now, from any other and from itself as it looked before.
    virtual std::uint64_t look() const = 0;
    /// The part of the picture that its pixels cover, in fractions from its lower left.
    virtual const Rect& ink() const = 0;
    virtual bool opaque() const = 0;
    /// The one colour of a picture whose pixels are all alike.
    virtual const std::optional<Pixel>& plain() const = 0;
    /// A large upright part of the picture between these texture coordinates (which run over the ink, with v from the
    /// top) where it is fully opaque, in texture coordinates; none for text and targets.
    virtual std::optional<std::pair<Vec2, Vec2>> solidWithin(Vec2 low, Vec2 high) const = 0;
    /// The parts of the ink to draw, for a picture whose ink lies in parts apart; empty for one to draw whole.
    virtual const std::vector<InkPart>& inkParts() const = 0;
    /// Whether it is drawn from smaller copies where it is shown smaller than it is.
    virtual bool hasMipmaps() const = 0;
};

struct Vertex {
    Vec2 position{}; ///< In device coordinates, from -1 to 1.
    Vec2 uv{};
    Pixel color;
    Pixel offset; ///< Added in proportion to the picture's alpha: what the dimmers above it lay over it.
};

/// One level of clipping. Each has a bit of the stencil buffer, set where drawing may show.
struct ClipState {
    int depth = 0;
    bool marking = false; ///< The stencil of level `depth` is being drawn.
    bool inverted = false;
    unsigned serial = 0; ///< Tells one clip's stencil from the next's.

    bool operator==(const ClipState&) const = default;
};

/// How a piece is drawn: pieces of one kind that follow each other are drawn by one call.
struct Kind {
    Picture* picture = nullptr; ///< Null for what only clears a clip's stencil bit.
    std::uint64_t look = 0;     ///< The picture's, as it looked when it was drawn.
    Blend blend;
    bool smooth = true;
    ClipState clip;
    Rect scissor;        ///< In pixels of the framebuffer; empty for none. For a stencil's clearing, what it clears.
    bool turned = false; ///< Has colour added by a dimmer left out.

    bool operator==(const Kind&) const = default;
};

/// A quad as it will be drawn.
struct Piece {
    Kind kind;
    std::array<Vertex, 6> corners{};
    Rect bounds; ///< In device coordinates.
    bool fillsScreen = false;

    bool paints() const { return kind.picture && !kind.clip.marking; }
    /// Drawn the same way: over the same look of the same picture, so the same again draws the same pixels.
    bool operator==(const Piece& other) const;
};

struct PieceHash {
    std::size_t operator()(const Piece& piece) const;
};

using Pieces = std::vector<Piece>;

/// What a screen is drawn from: the same again draws the same picture.
struct DrawList {
    Rect viewport;
    glm::vec3 clear{}; ///< What the screen shows where nothing is drawn.
    Pieces pieces;

    bool operator==(const DrawList&) const = default;
};

/// Whether a pixel whose middle lies on an edge of an upright quad is drawn, for each edge.
struct EdgeRule {
    bool left = false;
    bool right = false;
    bool bottom = false;
    bool top = false;
};

/// The pixels of the framebuffer being drawn, and how device coordinates land on them.
struct PixelGrid {
    Rect pixels; ///< Of the framebuffer, from its lower left.
    /// The rasteriser's, where it is known: a screen's is learnt before its first picture.
    std::optional<EdgeRule> edgeRule = EdgeRule{};

    /// A point in device coordinates, in pixels.
    Vec2 inPixels(Vec2 device) const;
    Rect deviceOf(const Rect& pixels) const;
    /// The pixels under a box in device coordinates, to the fraction of a pixel.
    Rect pixelsAbout(const Rect& device) const;
    /// The whole pixels that a box in device coordinates may reach as it is drawn, and one more about them for the
    /// rasteriser's rounding.
    Rect pixelsReached(const Rect& device) const;
    /// The pixels whose middles a box in device coordinates holds, or none where that is not sure.
    Rect pixelsOf(const Rect& device) const;
    /// Out to whole blocks, on the framebuffer.
    Rect onBlocks(const Rect& pixels) const;
};

/// The screens' worth of pixels that the pieces cover.
double screensOf(const Pieces& pieces);
/// Drawn with no turn or slant, so that x follows a quad's first side alone and y its second. A flip is upright.
bool isUpright(const Piece& piece);
/// The whole picture over the whole screen.
Piece screenFilling(Picture& picture, Blend blend, bool smooth);

} // namespace bw
