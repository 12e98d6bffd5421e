// The smaller copies that a picture shown small is drawn from, and the part of it that hides what is behind it.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace bw {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Opaque red with a blue column wherever the column number leaves 7 when divided by 8: column 7,
// then 15 and so on. A picture narrower than 8 is red throughout.
Bitmap stripes(int width, int height)
{
    Bitmap picture{.width = width, .height = height};
    for (int i = 0; i < width * height; ++i)
        picture.pixels.push_back(i % width % 8 == 7 ? kBlue : kRed);
    return picture;
}

TEST(StandInPicture, IsAChequerOfMagentaAndWhiteOfAFewPixelsAtMostWhateverItsSize)
{
    constexpr Pixel kMagenta{255, 0, 255, 255};
    constexpr Pixel kWhite{255, 255, 255, 255};
    struct Case {
        Size size;
        int width;
        int height;
    };
    // Sizes that no picture can have. NaN fails every comparison, so a plain clamp can let it
    // through; it must come out as 1, while infinity is held at 1024.
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    const float endless = std::numeric_limits<float>::infinity();
    // Each side lies between 1 and 1024 pixels. A size beyond that shrinks as a whole and keeps
    // its shape: 8192 by 100 is divided by 8, giving 1024 by 12.5, which becomes 13.
    const Case cases[] = {{{180, 180}, 180, 180},  {{0.5, 0}, 1, 1},     {{-5, 40}, 1, 40},
                          {{8192, 100}, 1024, 13}, {{nothing, 7}, 1, 7}, {{endless, 1}, 1024, 1}};
    for (const auto& [size, width, height] : cases) {
        const Bitmap picture = standInPicture(size);
        EXPECT_EQ(picture.width, width) << size.width << " by " << size.height;
        EXPECT_EQ(picture.height, height) << size.width << " by " << size.height;
        EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(width) * height);
        EXPECT_TRUE(picture.opaque);
    }

    const Bitmap button = standInPicture({180, 180});
    // Pixels are stored row by row, hence y times the width of 180.
    const auto at = [&](int x, int y) { return button.pixels[static_cast<std::size_t>(y) * 180 + x]; };
    EXPECT_EQ(at(0, 0), kMagenta);
    EXPECT_EQ(at(15, 15), kMagenta);
    // A cell is 16 pixels wide and high. Crossing one cell border changes the colour, and crossing
    // two, as at 16, 16, changes it back.
    EXPECT_EQ(at(16, 0), kWhite);
    EXPECT_EQ(at(0, 16), kWhite);
    EXPECT_EQ(at(16, 16), kMagenta);
    EXPECT_EQ(standInPicture({2048, 32}).pixels[8], kWhite) << "a cell of 16 units is 8 pixels of a picture halved";
}

TEST(Mipmaps, HalveDownToOnePixelLeavingOutAnOddLastRowOrColumn)
{
    // The picture itself is not in the list, which starts at half its size. Halves are rounded
    // down but never below 1: 5 by 3 gives 2 by 1, then 1 by 1. A picture of one pixel has no
    // smaller copy.
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 7, {{1, 3}, {1, 1}}},
        {1, 1, {}},
    };
    for (const auto& [width, height, sizes] : cases) {
        std::vector<std::pair<int, int>> got;
        for (const Bitmap& level : mipmapsOf(stripes(width, height))) {
            got.emplace_back(level.width, level.height);
            EXPECT_EQ(level.pixels.size(), static_cast<std::size_t>(level.width * level.height));
        }
        EXPECT_EQ(got, sizes) << width << " x " << height;
    }
}

TEST(Mipmaps, EachPixelIsTheMeanOfTheTwoByTwoItStandsFor)
{
    // One blue column in eight: the copy an eighth of the size mixes the eight, rounding halves up at each step.
    const std::vector<Bitmap> levels = mipmapsOf(stripes(8, 8));
    ASSERT_EQ(levels.size(), 3U);
    const auto rgba = [](Pixel p) { return std::vector<int>{p.red, p.green, p.blue, p.alpha}; };
    // Pixel 3 covers columns 6 and 7, one red and one blue: 255 / 2 is 127.5, rounded up to 128.
    EXPECT_EQ(rgba(levels[0].pixels[3]), (std::vector<int>{128, 0, 128, 255}));
    // Red and the mixture before it: (255 + 128) / 2 is 191.5, so 192, and 128 / 2 is 64.
    EXPECT_EQ(rgba(levels[1].pixels[1]), (std::vector<int>{192, 0, 64, 255}));
    // (255 + 192) / 2 is 223.5, so 224, and 64 / 2 is 32. An exact eighth of blue would also be
    // 32, but red would be 223.
    EXPECT_EQ(rgba(levels[2].pixels[0]), (std::vector<int>{224, 0, 32, 255}));
}

TEST(SolidPart, IsTheLargestRectangleOfFullyOpaquePixels)
{
    // The right half of a picture, so that its pixels' place is a part of the whole.
    constexpr Pixel kHalf{128, 0, 0, 128};
    // One step short of opaque, which must not count as solid.
    constexpr Pixel kAlmost{254, 0, 0, 254};
    const struct {
        std::string_view picture;
        std::vector<Pixel> pixels;
        bool opaque;
        // In fractions of the whole picture, of which these pixels are the right half: a column is
        // 0.5 / 4 = 0.125 wide and a row a third high. For the L, the lower two rows hold 8 pixels
        // and beat the left two columns with 6, giving 0.5 by 2/3. Its y is 0 because y counts
        // from the bottom, while the rows of pixels start at the top.
        Rect solid;
    } cases[] = {
        {"an L, wider than tall",
         {kRed, kRed, kHalf, kHalf, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed},
         false,
         {0.5F, 0, 0.5F, 2.0F / 3}},
        {"a column beside half-clear pixels",
         {kRed, kHalf, kHalf, kHalf, kRed, kBlue, kHalf, kHalf, kRed, kHalf, kHalf, kHalf},
         false,
         {0.5F, 0, 0.125F, 1}},
        {"nearly opaque everywhere", std::vector<Pixel>(12, kAlmost), false, {}},
        {"opaque", std::vector<Pixel>(12, kRed), true, {0.5F, 0, 0.5F, 1}},
    };
    for (const auto& [picture, pixels, opaque, solid] : cases) {
        const Rect got =
            solidPart({.width = 4, .height = 3, .pixels = pixels, .ink = {0.5F, 0, 0.5F, 1}, .opaque = opaque});
        // Compared with a tolerance, since thirds have no exact float.
        EXPECT_NEAR(got.x, solid.x, 1e-6) << picture;
        EXPECT_NEAR(got.y, solid.y, 1e-6) << picture;
        EXPECT_NEAR(got.width, solid.width, 1e-6) << picture;
        EXPECT_NEAR(got.height, solid.height, 1e-6) << picture;
    }
}

TEST(SolidCells, FindTheLargestSolidPartOfARegion)
{
    // Two opaque blocks, one in each half; half-clear elsewhere.
    Bitmap page{.width = 64, .height = 32, .pixels = std::vector<Pixel>(64 * 32, Pixel{64, 0, 0, 128})};
    // The first block takes columns 0 to 23 over the full height, the second columns 36 to 59 in
    // rows 4 to 20, so the second lies off the grid of cells on every side.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x < 24 && y < 32) || (x >= 36 && x < 60 && y >= 4 && y < 21))
                page.pixels[std::size_t(y) * 64 + x] = kRed;
    const SolidCells cells = solidCellsOf(page);
    // Answers are made of whole cells of 8 pixels. The second block shrinks to 40 to 56 by 8 to
    // 16. In the region that starts at 10, 3, the first block keeps 8 by 24 pixels, 192 in all,
    // and still beats the second with 128. A region 6 pixels wide holds no cell, and the box is
    // empty.
    const struct {
        std::string_view region;
        PixelBox within;
        PixelBox largest;
    } cases[] = {
        {"the whole", {0, 0, 64, 32}, {0, 0, 24, 32}},
        {"the right half", {32, 0, 64, 32}, {40, 8, 56, 16}},
        {"a region that cuts a block", {10, 3, 64, 32}, {16, 8, 24, 32}},
        {"a region with no whole cell", {1, 1, 7, 30}, {}},
    };
    for (const auto& [region, within, largest] : cases)
        EXPECT_EQ(cells.largestWithin(within), largest) << region;
    Bitmap opaque = page;
    // The pixels are unchanged and partly half-clear, so it is the flag alone that leaves the
    // cells empty.
    opaque.opaque = true;
    EXPECT_EQ(solidCellsOf(opaque).largestWithin({0, 0, 64, 32}), PixelBox{}) << "an opaque picture is solid whole";
}

/// A picture of `size` whose pixels are red inside the boxes given, and clear elsewhere.
Bitmap inked(int size, std::initializer_list<PixelBox> parts, Pixel ink = kRed)
{
    Bitmap picture{.width = size, .height = size, .pixels = std::vector<Pixel>(std::size_t(size) * size)};
    for (const PixelBox& part : parts)
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x)
                picture.pixels[std::size_t(y) * size + x] = ink;
    return picture;
}

// Left and top belong to the box, right and bottom do not, so a pixel on the border of two boxes
// is counted in one of them.
bool inside(const PixelBox& box, int x, int y)
{
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

TEST(InkBoxes, HoldAllThatAPictureCanColourInFewCellsThatShareWholeSides)
{
    // No boxes means that the picture is not cut. The blob of 152 by 152 covers about 90 percent
    // of its picture, so cutting would save little. The T cannot be a bar and a stem, because the
    // stem would meet only part of the bar's long side; with the bar cut in three, the stem meets
    // the middle piece along a whole side, which makes four.
    const struct {
        std::string_view picture;
        Bitmap bitmap;
        std::size_t boxes;
    } cases[] = {
        {"a T", inked(160, {{0, 0, 160, 40}, {72, 40, 88, 160}}), 4},
        {"two blobs far apart", inked(160, {{0, 0, 48, 48}, {112, 112, 160, 160}}), 2},
        {"a blob that fills the picture", inked(160, {{4, 4, 156, 156}}), 0},
        {"a picture too small to be worth cutting", inked(100, {{0, 0, 30, 30}, {70, 70, 100, 100}}), 0},
        {"an opaque picture",
         [] {
             Bitmap picture = inked(160, {{0, 0, 160, 160}});
             picture.opaque = true;
             return picture;
         }(),
         0},
    };
    for (const auto& [picture, bitmap, count] : cases) {
        const std::vector<PixelBox> boxes = inkBoxesOf(bitmap);
        EXPECT_EQ(boxes.size(), count) << picture;
        if (boxes.empty())
            continue;
        const int size = bitmap.width;
        int area = 0;
        for (const PixelBox& box : boxes)
            area += box.area();
        // Together the boxes may cover three quarters at most, here 19200 of 25600 pixels.
        EXPECT_LE(area, size * size * 3 / 4) << picture;
        // Every pixel within reach of the ink is in exactly one box.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Found the slow way, by looking at every pixel up to kInkReach away in both
                // directions, clipped to the picture. This checks the boxes without relying on how
                // they were made.
                bool reached = false;
                for (int near = std::max(0, y - kInkReach); near <= std::min(size - 1, y + kInkReach); ++near)
                    for (int across = std::max(0, x - kInkReach); across <= std::min(size - 1, x + kInkReach); ++across)
                        reached |= bitmap.pixels[std::size_t(near) * size + across].alpha > 0;
                const auto holding =
                    std::ranges::count_if(boxes, [&](const PixelBox& box) { return inside(box, x, y); });
                // A pixel beyond reach may be in no box, but two boxes may never overlap. The
                // assertions stop at the first wrong pixel, where expectations could print
                // thousands of lines.
                if (reached)
                    ASSERT_EQ(holding, 1) << picture << " at " << x << ", " << y;
                else
                    ASSERT_LE(holding, 1) << picture << " at " << x << ", " << y;
            }
        // Where two boxes meet along a side, it is the whole side of both.
        for (const PixelBox& a : boxes)
            for (const PixelBox& b : boxes) {
                // The strict comparisons leave out boxes that touch only at a corner. Each pair
                // comes up in both orders, so looking at the right side of `a` also covers its
                // left.
                if (a.right == b.left && a.top < b.bottom && b.top < a.bottom) {
                    EXPECT_TRUE(a.top == b.top && a.bottom == b.bottom) << picture;
                }
                if (a.bottom == b.top && a.left < b.right && b.left < a.right) {
                    EXPECT_TRUE(a.left == b.left && a.right == b.right) << picture;
                }
            }
    }
}

} // namespace
} // namespace bw
