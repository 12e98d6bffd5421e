// What the play level's playthrough and its tests both do.
#pragma once

#include "engine/text.h"
#include "harness/player.h"
#include "toolkit/idioms.h"

namespace bw::play {

/// The tray's pictures.
enum class Toy { Ball = 1, Skateboard, Teddy, Disc };

inline void waitForTray(Player& child)
{
    const Sprite* button = child.game.sprites("WQF_250520_V1_Btn.png").at(0);
    child.waitUntil("the tray", [&] { return button->opacity() == OpArmed; });
}

inline void choose(Player& child, Toy toy)
{
    waitForTray(child);
    child.tapOn(numbered("WQF_250520_V4_PanTool%d.png", static_cast<int>(toy)));
}

} // namespace bw::play
