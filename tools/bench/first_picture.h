// How long a launch keeps the player waiting: from a program's start to the first picture in its window, for the
// game and for a plain program, with the shader cache cold as on a first launch.
#pragma once

namespace bw {

/// Prints a table of its own. Needs a display; without one it says so.
void measureFirstPicture();

} // namespace bw
