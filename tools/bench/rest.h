// What the game costs when nobody plays: the processor at rest in a real window, beside a plain program that
// presents one picture sixty times a second, and the memory that scene changes leave held.
#pragma once

namespace bw {

/// Prints a table of its own. Needs a display for a real window; without one it says so and measures off screen.
void measureRest();

} // namespace bw
