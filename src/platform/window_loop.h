// Runs a launched engine in a window until the player quits. The mouse or a touch screen is the finger,
// Escape is the back key, and minimising is the background.
#pragma once

namespace bw {

class Engine;
class GlRenderer;
class Window;

void runInWindow(Engine& engine, Window& window, GlRenderer& renderer);

/// One turn of `runInWindow`'s loop at a time, for a caller that keeps the time itself.
class WindowLoop {
public:
    WindowLoop(Engine& engine, Window& window, GlRenderer& renderer);

    /// Hands the events waiting to the engine.
    void readEvents();
    /// Runs these steps, and then shows the screen if any ran.
    void frame(int steps);

private:
    Engine& engine_;
    Window& window_;
    GlRenderer& renderer_;
};

} // namespace bw
