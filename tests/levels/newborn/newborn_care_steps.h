// Steps of newborn care that its playthrough and its tests share.
#pragma once

#include "harness/player.h"

namespace bw::newborn_care {

inline constexpr Vec2 kTubeNozzle{-110, 3};

/// The stethoscope, the thermometer and the eye drops.
inline void examine(Player& child)
{
    child.followHint({0, 111});
    child.watch(2.6, "heartbeat");
    child.followHint({-78, 46});
    child.watch(3.0, "temperature");
    child.followHint();
    child.watch(0.6, "eye drops");
}

} // namespace bw::newborn_care
