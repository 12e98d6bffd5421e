// Where the party's things wait until they rise into the room.
#pragma once

#include "state/game_state.h"

namespace bw::party {

/// Things are hit even there, so no picture of theirs may reach up into view.
inline Vec2 belowScreen(float x)
{
    return {x, -200 - game.ToolPosI5};
}

} // namespace bw::party
