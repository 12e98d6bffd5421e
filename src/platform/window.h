// An SDL window with an OpenGL ES 2 context: on the desktop, or off screen where there is no display.
#pragma once

#include "engine/geometry.h"

#include <optional>
#include <span>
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
    /// Whether what was drawn stays in the surface when it is shown, so that a picture needs drawing only where it
    /// changes: off screen, where it is never shown, and on X11 with GLX_MESA_copy_sub_buffer, where it is shown by
    /// copying from the back buffer rather than by swapping.
    bool keepsWhatItShows() const { return offscreen_ || copyPart_; }
    /// Where the window has changed size since its surface was last shown by copying, swaps the surface at once, since
    /// it takes the new size only then, and answers true: the next picture is then drawn at that size, and must be
    /// drawn whole. A surface that is swapped to be shown is left to take it at its next swap.
    bool takeNewSize();
    /// Shows these parts of the surface, in pixels from its lower left; all of it, with none. A surface that does not
    /// keep what it shows is shown whole. Returns false where one that does has lost what was drawn on it, so that
    /// the next picture must be drawn whole, as after `takeNewSize`.
    bool present(std::span<const Rect> parts = {});

private:
    void open(const WindowOptions& options);
    void findPartCopier();
    void close();
    Vec2 extentInPixels() const;

    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    CopyPart copyPart_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    Vec2 shownExtent_{}; ///< Of the surface, as it was last swapped.
    Vec2 shape_{};
};

} // namespace bw
