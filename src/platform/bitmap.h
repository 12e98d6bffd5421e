// Pictures in memory: decoded from PNG, typeset from TrueType, and encoded again.
#pragma once

#include "engine/ports/renderer.h"
#include "platform/render/pixel.h"

#include <map>
#include <optional>
#include <vector>

namespace bw {

/// A part of a picture, in its pixels from the top left; the right and lower edges are past it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int area() const { return (right - left) * (bottom - top); }
    bool operator==(const PixelBox&) const = default;
};

/// Which cells of a grid over a picture are wholly opaque, so that the solid part of any region of it can be found,
/// such as of each of the parts packed into a skeleton's page.
struct SolidCells {
    static constexpr int kSize = 8; ///< In pixels.
    int columns = 0;
    int rows = 0;
    std::vector<bool> opaque; ///< By row from the top, then column; empty for an opaque picture.

    /// The largest upright box of opaque cells wholly inside `region`, in pixels; empty for none.
    PixelBox largestWithin(const PixelBox& region) const;
};

/// Premultiplied pixels in rows from the top. The clear margins of the picture are left out.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Rect ink{0, 0, 1, 1}; ///< The part of the picture that the pixels cover, in fractions from its lower left.
    bool opaque = false;
    /// The one colour of a picture whose pixels are all alike, such as a dimmer's.
    std::optional<Pixel> plain;
    /// A large upright part of the picture where every pixel is fully opaque, in fractions as `ink` is; empty for
    /// none. What is drawn under it need not be drawn.
    Rect solid;
    SolidCells solidCells;
    /// For a picture whose ink lies in parts apart, such as a pair of curtains: the cells of a grid that hold every
    /// pixel that the picture can colour, drawn at a quarter of its size or larger. Cells that meet share a whole
    /// side. Empty where drawing the cells alone would save too little.
    std::vector<PixelBox> inkBoxes;
};

/// In pixels of a picture: how far from its ink it can colour a pixel when drawn at a quarter of its size, from a
/// smaller copy whose pixels each stand for four by four and are filtered with their neighbours.
inline constexpr int kInkReach = 8;

/// Call once before any other thread decodes or saves.
void prepareImageLibraries();

/// Every smaller copy that a GPU draws a picture from when it is shown small, each half the last in each direction
/// and down to one pixel: the means of two by two, an odd last row or column left out.
std::vector<Bitmap> mipmapsOf(const Bitmap& bitmap);

/// The largest upright rectangle of fully opaque pixels: all of an opaque picture.
Rect solidPart(const Bitmap& bitmap);
SolidCells solidCellsOf(const Bitmap& bitmap);

/// The boxes that a picture's ink lies in, for `Bitmap::inkBoxes`.
std::vector<PixelBox> inkBoxesOf(const Bitmap& bitmap);

/// A file that does not decode is logged, and gives no pixels.
Bitmap decodePng(const AssetFile& png);
/// What shows in place of a picture that is missing: a checker of magenta and white, which no drawing of ours uses,
/// in cells of 16 units. A large picture's stand-in has fewer pixels than units, to be stretched.
Bitmap standInPicture(Size size);
bool savePng(Bitmap bitmap, const std::string& path);

class Typesetter {
public:
    struct Line {
        Bitmap bitmap;
        Size size;
    };

    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    Line set(const AssetFile& font, const std::string& text, const TextStyle& style);
    /// The size that `set` would give, at a fraction of its cost.
    Size measure(const AssetFile& font, const std::string& text, const TextStyle& style);

private:
    struct Face;

    /// The face at the style's size, or null.
    Face* sized(const AssetFile& font, const TextStyle& style);

    std::map<std::string, std::unique_ptr<Face>> faces_;
};

} // namespace bw
