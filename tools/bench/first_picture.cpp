#include "first_picture.h"

#include "programs.h"

#include "harness/temporary_folder.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 576;
constexpr int kHeight = 960;
constexpr int kRounds = 5;
/// A program that shows nothing in this long has failed to start.
constexpr auto kGiveUp = std::chrono::seconds(30);

std::set<Window> topWindows(Display* display)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::set<Window> windows(children, children + count);
    XFree(children);
    return windows;
}

/// Whether the window is shown at the program's size and has a picture in it: any pixel of a small patch in its
/// middle that is not black. Before its first picture, a window that nothing has drawn in shows black.
bool showsPicture(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width != kWidth || attributes.height != kHeight)
        return false;
    constexpr int kPatch = 32;
    XImage* image =
        XGetImage(display, window, (kWidth - kPatch) / 2, (kHeight - kPatch) / 2, kPatch, kPatch, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool drawn = false;
    for (int y = 0; y < kPatch && !drawn; ++y)
        for (int x = 0; x < kPatch && !drawn; ++x)
            drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return drawn;
}

/// From just before the program is started to the first picture in its window, in seconds. The program is ended
/// once it is seen.
std::optional<double> untilFirstPicture(const std::vector<std::string>& command, Display* display)
{
    const std::set<Window> before = topWindows(display);
    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    const pid_t child = startProgram(command);
    std::optional<double> seen;
    while (!seen && Clock::now() - start < kGiveUp && waitpid(child, nullptr, WNOHANG) == 0) {
        for (const Window window : topWindows(display))
            if (!before.contains(window) && showsPicture(display, window))
                seen = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return seen;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

void measureFirstPicture()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fmt::print("No display: the first picture is measured only in a real window.\n");
        return;
    }
    // A window looked at may be gone by the time it is asked about, which is no reason to end.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    const std::string size = fmt::format("{}x{}", kWidth, kHeight);
    const std::vector<std::string> game{besideMe("brambleway"), "--scene", "MainScreen", "--size", size, "--seed", "1"};
    const std::vector<std::string> plain{besideMe("brambleway-plain"), std::to_string(kWidth), std::to_string(kHeight)};
    fmt::print("\nFrom start to the first picture in a {} window, in s, with a cold shader cache; rounds interleaved\n"
               "(the plain program presents one screen-sized picture):\n"
               "round     plain      game   x plain\n",
               size);
    // Every program compiles its shaders afresh, as on a first launch.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<double> plainTimes;
    std::vector<double> gameTimes;
    for (int round = 1; round <= kRounds; ++round) {
        const std::optional<double> plainTime = untilFirstPicture(plain, display);
        const std::optional<double> gameTime = untilFirstPicture(game, display);
        if (!plainTime || !gameTime)
            throw std::runtime_error("a program showed no picture");
        plainTimes.push_back(*plainTime);
        gameTimes.push_back(*gameTime);
        fmt::print("{:<5}{:>10.3f}{:>10.3f}{:>10.2f}\n", round, *plainTime, *gameTime, *gameTime / *plainTime);
    }
    fmt::print("median{:>9.3f}{:>10.3f}{:>10.2f}\n", median(plainTimes), median(gameTimes),
               median(gameTimes) / median(plainTimes));
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    XCloseDisplay(display);
}

} // namespace bw
