#include "platform/bitmap.h"

#include "engine/text.h"
#include "platform/disk_files.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace bw {
namespace {

/// Far below a picture of any size, and far above what a step allocates.
constexpr int kMappedApart = 256 * 1024;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

SDL_RWops* open(const AssetFile& file)
{
    return SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
}

void reportUnusable(const AssetFile& file)
{
    logUnusable(file.name, SDL_GetError());
}

std::span<const Pixel> rowOf(const SDL_Surface& surface, int y)
{
    const auto* start = static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return {reinterpret_cast<const Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

/// With a clear pixel around it where there is room, so that edges are filtered against nothing.
SDL_Rect inkedPart(const SDL_Surface& surface)
{
    const auto inked = [](Pixel pixel) { return pixel.alpha > 0; };
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        const auto row = rowOf(surface, y);
        const auto first = std::find_if(row.begin(), row.end(), inked);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        const SDL_Rect run{static_cast<int>(first - row.begin()) - 1, y - 1, static_cast<int>(end - first) + 2, 3};
        SDL_UnionRect(&ink, &run, &ink);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_IntersectRect(&ink, &whole, &ink);
    return ink;
}

Pixel premultiplied(Pixel pixel)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

Pixel straightened(Pixel pixel)
{
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, channel * 255 / std::max<int>(1, pixel.alpha)));
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

Bitmap toBitmap(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    const SDL_Rect ink = inkedPart(*surface);
    const Vec2 whole{surface->w, surface->h};
    Bitmap bitmap{.width = ink.w,
                  .height = ink.h,
                  .ink = Rect::spanning(Vec2{ink.x, surface->h - ink.y - ink.h} / whole,
                                        Vec2{ink.x + ink.w, surface->h - ink.y} / whole),
                  .opaque = true};
    bitmap.pixels.reserve(static_cast<std::size_t>(ink.w) * ink.h);
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        const auto row = rowOf(*surface, y).subspan(ink.x, ink.w);
        bitmap.pixels.insert(bitmap.pixels.end(), row.begin(), row.end());
    }
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.alpha < 255) {
            pixel = premultiplied(pixel);
            bitmap.opaque = false;
        }
    }
    if (!bitmap.pixels.empty() &&
        std::ranges::all_of(bitmap.pixels, [&](Pixel pixel) { return pixel == bitmap.pixels[0]; }))
        bitmap.plain = bitmap.pixels[0];
    return bitmap;
}

Surface renderLine(TTF_Font* font, const std::string& text, Color color)
{
    return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), {color.red, color.green, color.blue, 255}));
}

/// Half the size in each direction, each pixel the mean of the two by two that it stands for. An odd last row or
/// column is left out, as the GPU's own do.
Bitmap halved(const Bitmap& from)
{
    Bitmap half{.width = std::max(1, from.width / 2), .height = std::max(1, from.height / 2)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height));
    const auto row = [&](int y) { return from.pixels.data() + static_cast<std::ptrdiff_t>(y) * from.width; };
    const int right = from.width > 1 ? 1 : 0;
    const auto mean = [](int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); };
    Pixel* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const Pixel* top = row(2 * y);
        const Pixel* bottom = row(std::min(2 * y + 1, from.height - 1));
        for (int x = 0; x < half.width; ++x, top += 2, bottom += 2) {
            const Pixel &p = top[0], &q = top[right], &r = bottom[0], &s = bottom[right];
            *out++ = {mean(p.red, q.red, r.red, s.red), mean(p.green, q.green, r.green, s.green),
                      mean(p.blue, q.blue, r.blue, s.blue), mean(p.alpha, q.alpha, r.alpha, s.alpha)};
        }
    }
    return half;
}

/// A box of fully opaque pixels that reaches down to the row being looked at: where it starts, and its height.
struct Run {
    int left = 0;
    int height = 0;
};

/// The ink of a picture on a grid whose rows and columns may differ in size: which cells are worth drawing.
class InkGrid {
public:
    static constexpr int kCell = 32;

    /// A cell is inked where ink lies within `kInkReach` of it.
    explicit InkGrid(const Bitmap& bitmap)
    {
        for (int edge = 0; edge < bitmap.height; edge += kCell)
            rowEdges_.push_back(edge);
        rowEdges_.push_back(bitmap.height);
        for (int edge = 0; edge < bitmap.width; edge += kCell)
            columnEdges_.push_back(edge);
        columnEdges_.push_back(bitmap.width);
        // How many pixels are inked above and left of each corner, so that a box costs four looks to count.
        const auto stride = static_cast<std::size_t>(bitmap.width) + 1;
        std::vector<int> sums(stride * (static_cast<std::size_t>(bitmap.height) + 1), 0);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0, row = 0; x < bitmap.width; ++x) {
                row += bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x].alpha > 0 ? 1 : 0;
                sums[(y + 1) * stride + x + 1] = sums[y * stride + x + 1] + row;
            }
        const auto inkIn = [&](int left, int top, int right, int bottom) {
            left = std::max(left, 0);
            top = std::max(top, 0);
            right = std::min(right, bitmap.width);
            bottom = std::min(bottom, bitmap.height);
            return sums[bottom * stride + right] - sums[top * stride + right] - sums[bottom * stride + left] +
                       sums[top * stride + left] >
                   0;
        };
        for (std::size_t row = 0; row + 1 < rowEdges_.size(); ++row) {
            inked_.emplace_back();
            for (std::size_t column = 0; column + 1 < columnEdges_.size(); ++column)
                inked_.back().push_back(inkIn(columnEdges_[column] - kInkReach, rowEdges_[row] - kInkReach,
                                              columnEdges_[column + 1] + kInkReach, rowEdges_[row + 1] + kInkReach));
        }
        joinAlike();
    }

    std::vector<PixelBox> boxes() const
    {
        std::vector<PixelBox> boxes;
        for (std::size_t row = 0; row < inked_.size(); ++row)
            for (std::size_t column = 0; column < inked_[row].size(); ++column)
                if (inked_[row][column])
                    boxes.push_back(
                        {columnEdges_[column], rowEdges_[row], columnEdges_[column + 1], rowEdges_[row + 1]});
        return boxes;
    }

    int area() const
    {
        int area = 0;
        for (const PixelBox& box : boxes())
            area += box.area();
        return area;
    }

    /// Joins rows or columns, each time those that add least to the area inked, until `most` cells are.
    void coarsen(std::size_t most)
    {
        while (boxes().size() > most) {
            std::optional<InkGrid> best;
            for (std::size_t row = 0; row + 1 < inked_.size(); ++row)
                consider(withRowsJoined(row), best);
            for (std::size_t column = 0; column + 1 < columnEdges_.size() - 1; ++column)
                consider(withColumnsJoined(column), best);
            if (!best)
                return;
            *this = std::move(*best);
            joinAlike();
        }
    }

private:
    static void consider(InkGrid candidate, std::optional<InkGrid>& best)
    {
        if (!best || candidate.area() < best->area())
            best = std::move(candidate);
    }

    InkGrid withRowsJoined(std::size_t row) const
    {
        InkGrid joined = *this;
        for (std::size_t column = 0; column < inked_[row].size(); ++column)
            joined.inked_[row][column] = inked_[row][column] || inked_[row + 1][column];
        joined.inked_.erase(joined.inked_.begin() + static_cast<std::ptrdiff_t>(row) + 1);
        joined.rowEdges_.erase(joined.rowEdges_.begin() + static_cast<std::ptrdiff_t>(row) + 1);
        return joined;
    }

    InkGrid withColumnsJoined(std::size_t column) const
    {
        InkGrid joined = *this;
        for (std::vector<bool>& cells : joined.inked_) {
            cells[column] = cells[column] || cells[column + 1];
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(column) + 1);
        }
        joined.columnEdges_.erase(joined.columnEdges_.begin() + static_cast<std::ptrdiff_t>(column) + 1);
        return joined;
    }

    /// Neighbouring rows or columns that are inked alike cost nothing to join.
    void joinAlike()
    {
        for (std::size_t row = 0; row + 1 < inked_.size();)
            if (inked_[row] == inked_[row + 1])
                *this = withRowsJoined(row);
            else
                ++row;
        for (std::size_t column = 0; column + 2 < columnEdges_.size();) {
            const bool alike = std::ranges::all_of(
                inked_, [&](const std::vector<bool>& cells) { return cells[column] == cells[column + 1]; });
            if (alike)
                *this = withColumnsJoined(column);
            else
                ++column;
        }
    }

    std::vector<int> rowEdges_;
    std::vector<int> columnEdges_;
    std::vector<std::vector<bool>> inked_; ///< By row, then column.
};

/// The area of the grid's cells that have ink in them, each looked at only until its first.
int inkedCellArea(const Bitmap& bitmap)
{
    constexpr int kCell = InkGrid::kCell;
    int area = 0;
    for (int top = 0; top < bitmap.height; top += kCell) {
        const int bottom = std::min(top + kCell, bitmap.height);
        for (int left = 0; left < bitmap.width; left += kCell) {
            const int right = std::min(left + kCell, bitmap.width);
            bool inked = false;
            for (int y = top; !inked && y < bottom; ++y)
                for (int x = left; !inked && x < right; ++x)
                    inked = bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x].alpha > 0;
            if (inked)
                area += (right - left) * (bottom - top);
        }
    }
    return area;
}

} // namespace

std::vector<Bitmap> mipmapsOf(const Bitmap& bitmap)
{
    std::vector<Bitmap> levels;
    for (const Bitmap* larger = &bitmap; larger->width > 1 || larger->height > 1; larger = &levels.back())
        levels.push_back(halved(*larger));
    return levels;
}

// Row by row, each column's height of solid cells ending at that row; the widest box under each height is found
// with a stack of rising heights, so a grid costs one look at each cell.
template <class Solid>
PixelBox largestBox(int width, int height, const Solid& solid)
{
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<Run> rising;
    int bestArea = 0;
    PixelBox best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            heights[x] = solid(x, y) ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            int left = x;
            while (!rising.empty() && rising.back().height >= heights[x]) {
                const Run run = rising.back();
                rising.pop_back();
                if (const int area = run.height * (x - run.left); area > bestArea) {
                    bestArea = area;
                    best = {run.left, y + 1 - run.height, x, y + 1};
                }
                left = run.left;
            }
            rising.push_back({left, heights[x]});
        }
    }
    return best;
}

Rect solidPart(const Bitmap& bitmap)
{
    if (bitmap.opaque)
        return bitmap.ink;
    const PixelBox best = largestBox(bitmap.width, bitmap.height, [&](int x, int y) {
        return bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x].alpha == 255;
    });
    const int bestArea = best.area();
    if (bestArea == 0)
        return {};
    const Vec2 scale = bitmap.ink.high() - bitmap.ink.low();
    const Vec2 pixels{bitmap.width, bitmap.height};
    return Rect::spanning(bitmap.ink.low() + Vec2{best.left, bitmap.height - best.bottom} / pixels * scale,
                          bitmap.ink.low() + Vec2{best.right, bitmap.height - best.top} / pixels * scale);
}

SolidCells solidCellsOf(const Bitmap& bitmap)
{
    constexpr int kSize = SolidCells::kSize;
    SolidCells cells{.columns = bitmap.width / kSize, .rows = bitmap.height / kSize};
    if (bitmap.opaque)
        return cells;
    cells.opaque.resize(static_cast<std::size_t>(cells.columns) * cells.rows);
    for (int row = 0; row < cells.rows; ++row)
        for (int column = 0; column < cells.columns; ++column) {
            bool opaque = true;
            for (int y = row * kSize; opaque && y < (row + 1) * kSize; ++y)
                for (int x = column * kSize; opaque && x < (column + 1) * kSize; ++x)
                    opaque = bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x].alpha == 255;
            cells.opaque[static_cast<std::size_t>(row) * cells.columns + column] = opaque;
        }
    return cells;
}

PixelBox SolidCells::largestWithin(const PixelBox& region) const
{
    if (opaque.empty())
        return {};
    // The cells wholly inside.
    const int left = std::clamp((region.left + kSize - 1) / kSize, 0, columns);
    const int top = std::clamp((region.top + kSize - 1) / kSize, 0, rows);
    const int right = std::clamp(region.right / kSize, left, columns);
    const int bottom = std::clamp(region.bottom / kSize, top, rows);
    const PixelBox best = largestBox(right - left, bottom - top, [&](int x, int y) {
        return opaque[static_cast<std::size_t>(top + y) * columns + left + x];
    });
    if (best.area() == 0)
        return {};
    return {(left + best.left) * kSize, (top + best.top) * kSize, (left + best.right) * kSize,
            (top + best.bottom) * kSize};
}

// Boxes are drawn as pieces of their own, which cost a little each: a few, and only where they save much.
std::vector<PixelBox> inkBoxesOf(const Bitmap& bitmap)
{
    constexpr int kSmallest = 4 * InkGrid::kCell;
    constexpr std::size_t kMostBoxes = 8;
    constexpr double kWorthAtMost = 0.75; ///< Of the picture's area.
    if (bitmap.opaque || bitmap.width < kSmallest || bitmap.height < kSmallest)
        return {};
    const double worth = kWorthAtMost * bitmap.width * bitmap.height;
    // Reach and joining cells only add to the area, so a picture inked nearly all over, as most are, is let go at a
    // glance at each cell.
    if (inkedCellArea(bitmap) > worth)
        return {};
    InkGrid grid(bitmap);
    if (grid.area() > worth)
        return {};
    grid.coarsen(kMostBoxes);
    if (grid.area() > worth)
        return {};
    return grid.boxes();
}

void prepareImageLibraries()
{
    IMG_Init(IMG_INIT_PNG);
    // SDL examines the processor when first asked, without a lock. Two threads asking at once can leave it
    // believing in none of the instructions that its sound converters need, and the game silent for the run.
    SDL_SIMDGetAlignment();
    // SDL shares one record among the surfaces of each pixel format, made by the first and freed by the last. Kept
    // from here on, those of the formats that pictures come in are not made by one decoder and freed by another.
    static const bool kept = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32) && SDL_AllocFormat(SDL_PIXELFORMAT_RGB24);
    (void)kept;
    // Pictures and their textures are large, and live as long as a scene. Left to itself the allocator raises the
    // size it maps apart to the largest freed so far, and then keeps every scene's pictures in heaps that it seldom
    // gives back; mapped apart, each goes back to the system as it is freed.
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kMappedApart);
#endif
}

Bitmap decodePng(const AssetFile& png)
{
    if (!png.bytes)
        return {};
    Surface surface(IMG_LoadTyped_RW(open(png), 1, "PNG"));
    if (!surface)
        reportUnusable(png);
    Bitmap bitmap = toBitmap(std::move(surface));
    bitmap.solid = solidPart(bitmap);
    bitmap.solidCells = solidCellsOf(bitmap);
    bitmap.inkBoxes = inkBoxesOf(bitmap);
    return bitmap;
}

Bitmap standInPicture(Size size)
{
    constexpr float kCell = 16;
    constexpr float kLongestInPixels = 1024;
    constexpr float kLongestInUnits = 65536; // Far past any picture.
    constexpr Pixel kMagenta{255, 0, 255, 255};
    constexpr Pixel kWhite{255, 255, 255, 255};
    // Whatever the size, even none or not a number, it has a pixel or more.
    const auto sane = [](float units) { return units >= 1 ? std::fmin(units, kLongestInUnits) : 1.0F; };
    const Size units{sane(size.width), sane(size.height)};
    const float unitsPerPixel = std::max(1.0F, std::max(units.width, units.height) / kLongestInPixels);
    const auto pixelsAlong = [&](float along) {
        return static_cast<int>(std::fmin(std::ceil(along / unitsPerPixel), kLongestInPixels));
    };

    Bitmap bitmap{.width = pixelsAlong(units.width), .height = pixelsAlong(units.height), .opaque = true};
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    const float pixelsPerCell = kCell / unitsPerPixel;
    const auto cellOf = [&](int pixel) { return static_cast<int>(static_cast<float>(pixel) / pixelsPerCell); };
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels.push_back((cellOf(x) + cellOf(y)) % 2 == 0 ? kMagenta : kWhite);
    bitmap.solid = solidPart(bitmap);
    bitmap.solidCells = solidCellsOf(bitmap);
    return bitmap;
}

bool savePng(Bitmap bitmap, const std::string& path)
{
    for (Pixel& pixel : bitmap.pixels)
        pixel = bitmap.opaque ? Pixel{pixel.red, pixel.green, pixel.blue, 255} : straightened(pixel);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    constexpr std::size_t kRoomForHeaders = 65536;
    std::string png(bitmap.pixels.size() * 5 + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return encoded && writeAtomically(path, png);
}

struct Typesetter::Face {
    explicit Face(const AssetFile& font) : file(font), handle(TTF_OpenFontRW(open(font), 1, 30))
    {
        if (!handle)
            reportUnusable(font);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { TTF_CloseFont(handle); }

    // Each change empties the face's glyph cache, so only real changes are made.
    bool setSize(int points)
    {
        if (points != size && TTF_SetFontSize(handle, points) != 0)
            return false;
        size = points;
        return true;
    }
    void setOutline(int width)
    {
        if (width != outline)
            TTF_SetFontOutline(handle, width);
        outline = width;
    }

    AssetFile file; ///< FreeType goes on reading from it.
    TTF_Font* handle;
    int size = 30;
    int outline = 0;
};

Typesetter::Typesetter()
{
    TTF_Init();
}

Typesetter::~Typesetter()
{
    faces_.clear();
    TTF_Quit();
}

Typesetter::Face* Typesetter::sized(const AssetFile& font, const TextStyle& style)
{
    std::unique_ptr<Face>& face = faces_[font.name];
    if (!face)
        face = std::make_unique<Face>(font);
    if (!face->handle || !face->setSize(static_cast<int>(style.size)))
        return nullptr;
    return face.get();
}

Size Typesetter::measure(const AssetFile& font, const std::string& text, const TextStyle& style)
{
    Face* face = sized(font, style);
    int width = 0;
    int height = 0;
    if (!face || text.empty())
        return {};
    face->setOutline(std::max(0, style.outlineWidth));
    if (TTF_SizeUTF8(face->handle, text.c_str(), &width, &height) != 0)
        return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

Typesetter::Line Typesetter::set(const AssetFile& font, const std::string& text, const TextStyle& style)
{
    Face* face = sized(font, style);
    if (!face)
        return {};

    face->setOutline(0);
    Surface line = renderLine(face->handle, text, style.color);
    if (line && style.outlineWidth > 0) {
        face->setOutline(style.outlineWidth);
        Surface outlined = renderLine(face->handle, text, style.outlineColor);
        SDL_Rect inside{style.outlineWidth, style.outlineWidth, 0, 0};
        SDL_BlitSurface(line.get(), nullptr, outlined.get(), &inside);
        line = std::move(outlined);
    }
    if (!line)
        return {};
    const Size size{static_cast<float>(line->w), static_cast<float>(line->h)};
    return {toBitmap(std::move(line)), size};
}

} // namespace bw
