#include "platform/window.h"

#include "platform/screen_fit.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <glm/common.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bw {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Size phoneThatFitsTheDisplay()
{
    constexpr int kFullHeight = 1280;
    SDL_Rect room{0, 0, kFullHeight, kFullHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    const int fifth = std::min({kFullHeight / 5, room.h * 9 / 10 / 5, room.w / 3});
    return {static_cast<float>(fifth * 3), static_cast<float>(fifth * 5)};
}

/// Why no window can open, in the player's terms: SDL's own reason lists its drivers, which tell a player nothing.
std::string whyNoDisplay()
{
    std::string why = "no display to open a window on: ";
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"))
        return why + "SDL_VIDEODRIVER is " + driver;
    std::string unreachable;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* display = SDL_getenv(variable))
            unreachable += (unreachable.empty() ? "cannot reach " : " or ") + std::string(variable) + " " + display;
    return why + (unreachable.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : unreachable);
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
bool videoIsVisible()
{
    const std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

} // namespace

std::optional<Size> parseSize(const std::string& text)
{
    constexpr int kLongestSide = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char by = 0;
    if (!(stream >> width >> by >> height) || !stream.eof() || by != 'x' || std::min(width, height) < 1 ||
        std::max(width, height) > kLongestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

Window::Window(const WindowOptions& options)
{
    // Fingers arrive as fingers and the mouse as the mouse; neither also poses as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be reached then, and trying it would print a line of its own before ours.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (options.offscreen)
            fail("cannot draw off screen");
        throw std::runtime_error(whyNoDisplay());
    }
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window()
{
    close();
}

void Window::open(const WindowOptions& options)
{
    if (!options.offscreen && !videoIsVisible())
        throw std::runtime_error(whyNoDisplay());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.countsShading ? SDL_GL_CONTEXT_PROFILE_COMPATIBILITY : SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr attribute :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(attribute, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

    const Size size = options.size ? *options.size : phoneThatFitsTheDisplay();
    shape_ = screenShape(size.extent());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager to ask, only a window of the display's size fills it.
    SDL_Rect area{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    if (options.fullscreen)
        SDL_GetDisplayBounds(0, &area);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    if (!window_)
        fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        fail("no OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    offscreen_ = options.offscreen;
    if (!offscreen_)
        findPartCopier();
}

void Window::findPartCopier()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    // Only a context of GLX's own can copy part of its back buffer; SDL may have made one through EGL.
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    const auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!currentContext || currentContext() != context_ || !extensions)
        return;
    const char* named = extensions(info.info.x11.display, DefaultScreen(info.info.x11.display));
    if (!named || std::string_view(named).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return;
    copyPart_ = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = info.info.x11.display;
    drawable_ = info.info.x11.window;
    shownExtent_ = extentInPixels();
#endif
}

void Window::close()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Window::viewport() const
{
    return fitScreen(extentInPixels(), shape_);
}

Vec2 Window::toViewport(Vec2 windowFraction) const
{
    const Rect screen = viewport();
    const Vec2 pixel = Vec2{windowFraction.x, 1 - windowFraction.y} * extentInPixels();
    return (pixel - screen.low()) / (screen.high() - screen.low());
}

Vec2 Window::extentInPoints() const
{
    glm::ivec2 extent{};
    SDL_GetWindowSize(window_, &extent.x, &extent.y);
    return extent;
}

Vec2 Window::extentInPixels() const
{
    glm::ivec2 extent{};
    SDL_GL_GetDrawableSize(window_, &extent.x, &extent.y);
    return extent;
}

bool Window::takeNewSize()
{
    const Vec2 extent = extentInPixels();
    if (!copyPart_ || extent == shownExtent_)
        return false;
    SDL_GL_SwapWindow(window_);
    shownExtent_ = extent;
    return true;
}

bool Window::present(std::span<const Rect> parts)
{
    if (offscreen_)
        return true;
    if (!copyPart_) {
        SDL_GL_SwapWindow(window_);
        return true;
    }
    // A copy from beyond the back buffer's edge would be refused by the window system, which ends the game.
    if (takeNewSize())
        return false;
    // Each part on its own: a copy costs what it covers, and one about them all would take in what lies between
    // them, the whole window between two buttons in its corners.
    const Rect whole{0, 0, shownExtent_.x, shownExtent_.y};
    for (const Rect& shown : parts.empty() ? std::span(&whole, 1) : parts)
        copyPart_(display_, drawable_, static_cast<int>(shown.x), static_cast<int>(shown.y),
                  static_cast<int>(shown.width), static_cast<int>(shown.height));
    return true;
}

} // namespace bw
