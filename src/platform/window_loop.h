// Runs a launched engine in a window until the player quits. The mouse or a touch screen is the finger,
// Escape is the back key, and minimising is the background.
#pragma once

namespace bw {

class Engine;
class GlRenderer;
class Window;

void runInWindow(Engine& engine, Window& window, GlRenderer& renderer);

} // namespace bw
