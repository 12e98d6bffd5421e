// The steps of the bedroom's evening, which the level and its activities share.
#pragma once

#include "toolkit/level_frame.h"

namespace bw::bedroom {

enum class Stage {
    BinLitter,
    Sweep,
    Mop,
    BrushWebs,
    Wipe,
    ScrubBricks,
    OpenDoor,
    CloseDoor,
    GoToBed,
    LookAtClock,
    SetClock,
    LampOff,
};

using Level = Staged<Stage>;

/// Brings the bin or a tool from its waiting place, off screen to the left, into view.
inline constexpr Vec2 kWayIn{500, 0};

} // namespace bw::bedroom
