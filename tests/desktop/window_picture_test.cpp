// What the game's window shows on the display, as its loop runs a step a frame: a window of any shape, opened so or
// made so, shows the whole upright screen between black bars, as it shows it in a window of that screen's own shape.
// They need a display with GLX_MESA_copy_sub_buffer, where the window shows only what changes.
#include "app/app_delegate.h"
#include "harness/recorder.h"
#include "harness/temporary_folder.h"
#include "platform/bitmap.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"
#include "platform/window_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

// Last, since X11's macros would take some of GoogleTest's names.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace bw {
namespace {

/// A window of the phone's own shape.
constexpr Size kPhone{360, 600};
/// Long enough for a level to settle into a still picture.
constexpr int kSettling = 120;

class WindowedGame {
public:
    explicit WindowedGame(Size size)
        : window_({.title = AppDelegate::kTitle, .size = size}),
          renderer_({window_.viewport().width, window_.viewport().height}),
          files_(defaultPackFolder().string(), scratch_.path().string()), application_("View2"),
          engine_({renderer_, recorder_, files_, recorder_, &recorder_}, 1), loop_(engine_, window_, renderer_)
    {
        engine_.launch(application_);
    }

    bool showsOnlyWhatChanges() const { return window_.keepsWhatItShows(); }

    void frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            loop_.readEvents();
            loop_.frame(1);
        }
    }

    /// As the window system resizes it, and as SDL hears of it.
    void resize(Size size)
    {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(size.width), static_cast<int>(size.height));
        ASSERT_EQ(window_.extentInPoints(), size.extent()) << "the window was not resized";
    }

    /// What the display shows of the window, opaque, in rows from the top.
    Bitmap shown() const
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_EQ(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info), SDL_TRUE);
        Display* display = info.info.x11.display;
        const auto extent = glm::ivec2(window_.extentInPoints());
        XImage* image = XGetImage(display, info.info.x11.window, 0, 0, extent.x, extent.y, AllPlanes, ZPixmap);
        Bitmap picture{.width = extent.x, .height = extent.y};
        for (int y = 0; y < extent.y; ++y)
            for (int x = 0; x < extent.x; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                picture.pixels.push_back({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                          static_cast<std::uint8_t>(pixel), 255});
            }
        XDestroyImage(image);
        return picture;
    }

private:
    TemporaryFolder scratch_;
    Window window_;
    GlRenderer renderer_;
    Recorder recorder_;
    DiskFiles files_;
    AppDelegate application_;
    Engine engine_;
    WindowLoop loop_;
};

/// The picture of a window opened at this size, after so many frames.
Bitmap shownAfter(Size size, int frames)
{
    WindowedGame game(size);
    game.frames(frames);
    return game.shown();
}

constexpr Pixel kBlack{0, 0, 0, 255};

Pixel at(const Bitmap& picture, int x, int y)
{
    return picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
}

/// As the rasteriser rounds a picture drawn elsewhere on the surface: a few pixels come out a shade apart.
bool alike(Pixel a, Pixel b)
{
    constexpr int kShade = 3;
    return std::abs(a.red - b.red) <= kShade && std::abs(a.green - b.green) <= kShade &&
           std::abs(a.blue - b.blue) <= kShade;
}

/// The pixels of `picture` in `box` that differ from `expected`, with those out of it that are not black.
struct Differences {
    int inside = 0;
    int bars = 0;
};

Differences compare(const Bitmap& picture, const PixelBox& box, const Bitmap& expected)
{
    Differences differences;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
                differences.bars += at(picture, x, y) != kBlack;
            else
                differences.inside += !alike(at(picture, x, y), at(expected, x - box.left, y - box.top));
        }
    return differences;
}

struct Shape {
    const char* name;
    Size opened;
    std::optional<Size> resized;
    PixelBox screen; ///< Where the screen is seen, between the bars.

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

class AWindowOfAnyShape : public testing::TestWithParam<Shape> {
protected:
    static void SetUpTestSuite() { phone = shownAfter(kPhone, 2 * kSettling); }

    static inline Bitmap phone;
};

TEST_P(AWindowOfAnyShape, ShowsTheWholeUprightScreenBetweenBlackBars)
{
    const Shape& shape = GetParam();
    WindowedGame game(shape.opened);
    ASSERT_TRUE(game.showsOnlyWhatChanges()) << "the display has no GLX_MESA_copy_sub_buffer";
    game.frames(kSettling);
    if (shape.resized)
        game.resize(*shape.resized);
    game.frames(kSettling);
    const Differences differences = compare(game.shown(), shape.screen, phone);
    EXPECT_EQ(differences.inside, 0) << "pixels of the screen unlike a phone-shaped window's, of "
                                     << shape.screen.area();
    EXPECT_EQ(differences.bars, 0) << "pixels of the bars that are not black";
}

INSTANTIATE_TEST_SUITE_P(OpenedOrResized, AWindowOfAnyShape,
                         testing::Values(Shape{"Portrait", kPhone, {}, {0, 0, 360, 600}},
                                         Shape{"PortraitMadeTaller", kPhone, Size{360, 800}, {0, 100, 360, 700}},
                                         Shape{"Landscape", {800, 600}, {}, {220, 0, 580, 600}},
                                         Shape{"Square", {600, 600}, {}, {120, 0, 480, 600}},
                                         Shape{"LandscapeMadeWider", {800, 600}, Size{1000, 600}, {320, 0, 680, 600}}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A window of the phone's shape made larger at once, at one of the first frames after it opens. At one of them the
/// first still picture of what stays the same is made, at the new size.
class AWindowMadeLarger : public testing::TestWithParam<int> {};

TEST_P(AWindowMadeLarger, ShowsNoBlackThatAWindowOpenedAtItsSizeDoesNot)
{
    constexpr Size kLarger{600, 1000};
    const int atFrame = GetParam();
    const Bitmap opened = shownAfter(kLarger, atFrame + kSettling);
    WindowedGame game(kPhone);
    ASSERT_TRUE(game.showsOnlyWhatChanges()) << "the display has no GLX_MESA_copy_sub_buffer";
    game.frames(atFrame);
    game.resize(kLarger);
    game.frames(kSettling);
    // What a still picture made in a surface of the old size lacks is black.
    const Bitmap enlarged = game.shown();
    int blackened = 0;
    for (std::size_t i = 0; i < enlarged.pixels.size(); ++i)
        blackened += enlarged.pixels[i] == kBlack && opened.pixels[i] != kBlack;
    EXPECT_EQ(blackened, 0) << "pixels black, of " << opened.width * opened.height;
}

INSTANTIATE_TEST_SUITE_P(AtEachOfTheFirstFrames, AWindowMadeLarger, testing::Range(1, 6),
                         [](const auto& test) { return "AtFrame" + std::to_string(test.param); });

} // namespace
} // namespace bw
