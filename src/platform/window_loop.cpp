#include "platform/window_loop.h"

#include "engine/engine.h"
#include "platform/gl_renderer.h"
#include "platform/pacer.h"
#include "platform/window.h"

#include <SDL.h>

namespace bw {
namespace {

class EventReader {
public:
    EventReader(Engine& engine, const Window& window) : engine_(engine), window_(window) {}

    void read(const SDL_Event& event)
    {
        Input& input = engine_.input;
        switch (event.type) {
        case SDL_QUIT:
            return engine_.quit();
        case SDL_WINDOWEVENT:
            return readWindowEvent(event.window);
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input.backKey();
            return;
        case SDL_MOUSEBUTTONDOWN:
            return input.fingerDown(mouseAt(event.button.x, event.button.y), kMouse);
        case SDL_MOUSEMOTION:
            return input.fingerMoved(mouseAt(event.motion.x, event.motion.y), kMouse);
        case SDL_MOUSEBUTTONUP:
            return input.fingerUp(mouseAt(event.button.x, event.button.y), kMouse);
        case SDL_FINGERDOWN:
            return input.fingerDown(toWorld({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
        case SDL_FINGERMOTION:
            return input.fingerMoved(toWorld({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
        case SDL_FINGERUP:
            return input.fingerUp(toWorld({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
        default:
            return;
        }
    }

private:
    /// Any button will do: a small child does not tell them apart.
    static constexpr std::int64_t kMouse = -1;

    void readWindowEvent(const SDL_WindowEvent& event)
    {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            engine_.enterBackground();
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            engine_.enterForeground();
        else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            engine_.input.cancelTouch();
    }

    Vec2 toWorld(Vec2 windowFraction) const
    {
        return window_.toViewport(windowFraction) * engine_.visibleSize().extent();
    }

    Vec2 mouseAt(int x, int y) const { return toWorld(Vec2{x, y} / window_.extentInPoints()); }

    Engine& engine_;
    const Window& window_;
};

/// The window system may have lost what the window showed, or its surface what was drawn on it.
bool uncovers(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

} // namespace

WindowLoop::WindowLoop(Engine& engine, Window& window, GlRenderer& renderer)
    : engine_(engine), window_(window), renderer_(renderer)
{
    // The window keeps showing the last picture presented, so a frame that changes nothing costs no pixels.
    renderer.setSkippingUnchanged(true);
    // Where it keeps what was drawn, only what changes is drawn and shown.
    renderer.setKeepingScreen(window.keepsWhatItShows());
}

void WindowLoop::readEvents()
{
    EventReader reader(engine_, window_);
    for (SDL_Event event{}; SDL_PollEvent(&event) != 0;) {
        reader.read(event);
        if (uncovers(event))
            renderer_.redraw();
    }
}

void WindowLoop::frame(int steps)
{
    for (int step = 0; step < steps; ++step)
        engine_.step();
    if (steps == 0)
        return;
    // Drawn before the surface takes a new size, the screen would be cut to the old one, and so would a still picture
    // made of it, which later screens go on drawing.
    if (window_.takeNewSize())
        renderer_.redraw();
    renderer_.setViewport(window_.viewport());
    if (engine_.draw() && !window_.present(renderer_.drawnOnly()))
        renderer_.redraw();
}

void runInWindow(Engine& engine, Window& window, GlRenderer& renderer)
{
    WindowLoop loop(engine, window, renderer);
    Pacer pacer;
    while (!engine.quitRequested()) {
        loop.readEvents();
        if (engine.inBackground()) {
            if (!engine.quitRequested())
                SDL_WaitEvent(nullptr);
            pacer = Pacer();
            continue;
        }
        loop.frame(pacer.stepsDue(Pacer::Clock::now()));
        std::this_thread::sleep_until(pacer.nextStep());
    }
}

} // namespace bw
