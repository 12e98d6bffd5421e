// The smaller copies that a picture shown small is drawn from, and the part of it that hides what is behind it.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

Bitmap stripes(int width, int height)
{
    Bitmap picture{.width = width, .height = height};
    for (int i = 0; i < width * height; ++i)
        picture.pixels.push_back(i % width % 8 == 7 ? kBlue : kRed);
    return picture;
}

TEST(Mipmaps, HalveDownToOnePixelLeavingOutAnOddLastRowOrColumn)
{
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
    EXPECT_EQ(rgba(levels[0].pixels[3]), (std::vector<int>{128, 0, 128, 255}));
    EXPECT_EQ(rgba(levels[1].pixels[1]), (std::vector<int>{192, 0, 64, 255}));
    EXPECT_EQ(rgba(levels[2].pixels[0]), (std::vector<int>{224, 0, 32, 255}));
}

TEST(SolidPart, IsTheLargestRectangleOfFullyOpaquePixels)
{
    // The right half of a picture, so that its pixels' place is a part of the whole.
    constexpr Pixel kHalf{128, 0, 0, 128};
    constexpr Pixel kAlmost{254, 0, 0, 254};
    const struct {
        std::string_view picture;
        std::vector<Pixel> pixels;
        bool opaque;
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
        EXPECT_NEAR(got.x, solid.x, 1e-6) << picture;
        EXPECT_NEAR(got.y, solid.y, 1e-6) << picture;
        EXPECT_NEAR(got.width, solid.width, 1e-6) << picture;
        EXPECT_NEAR(got.height, solid.height, 1e-6) << picture;
    }
}

} // namespace
} // namespace bw
