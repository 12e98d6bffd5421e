// What the birth's playthrough and its tests both do.
#pragma once

#include "harness/player.h"

namespace bw::birth {

/// Moves the window as the hint shows, until the Done button is there.
void findPuppy(Player& child);

} // namespace bw::birth
