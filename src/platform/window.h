// An SDL window with an OpenGL ES 2 context: on the desktop, or off screen where there is no display.
#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace bw {

struct WindowOptions {
    std::string title;
    std::optional<Size> size; ///< Without one, the largest phone shape that fits the display.
    bool fullscreen = false;
    bool offscreen = false;
    /// A desktop OpenGL context in place of ES, since only there does Mesa count the fragments that it shades.
    bool countsShading = false;
};

/// Reads "WxH".
std::optional<Size> parseSize(const std::string& text);

class Window {
public:
    /// Throws std::runtime_error, with a line fit for the user, if there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The largest centred part of the window that has the screen's shape, in pixels from the lower left.
    Rect viewport() const;
    /// A point of the window, in fractions from its top left, as fractions of the viewport from its lower left.
    Vec2 toViewport(Vec2 windowFraction) const;
    /// The units of mouse positions, which on a dense display are not pixels.
    Vec2 extentInPoints() const;
    void present();

private:
    void open(const WindowOptions& options);
    void close();
    Vec2 extentInPixels() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Vec2 shape_{};
};

} // namespace bw
