// Pouring, as every jug, box and bowl of the chapter's kitchens does it.
//
//     constexpr Pour kWater{.from = {365, 476}, .length = 1.8, .stream = "WaterPar.plist", .spout = {7, 142}};
//     jug->run(pour(kWater, kJugHome, [this] { fillPan(); }), [this] { armAfter(0.2, Stage::Stove); });
#pragma once

#include "engine/action.h"

#include <string_view>

namespace bw {

// The sounds of the kitchens.
inline constexpr std::string_view kPowderSound = "WQF_250520_V2_PowderSFX.mp3";
inline constexpr std::string_view kLiquidSound = "WQF_250520_V2_WaterAddSFX.mp3";
inline constexpr std::string_view kCrackSound = "WQF_250520_V2_EggSFX.mp3";

struct Pour {
    Vec2 from{};             ///< Where the vessel hangs while it pours, in its parent's space.
    float tilt = -60;        ///< Degrees; negative pours to the left.
    Seconds length = 0;      ///< How long it stays tilted.
    std::string_view stream; ///< The particles that run out, if any. They stay on the vessel, so they must be finite.
    Vec2 spout{};            ///< Where they run out, in the vessel's own space.
};

/// The vessel that runs this moves into place (0.5 s), tilts (0.3 s), pours, rights itself (0.3 s) and moves to
/// `home` (0.5 s). `onFlow` comes as the pouring begins, and `onEmpty` as it ends.
Action pour(
    const Pour& how, Vec2 home, Action onFlow, Action onEmpty = [] {});

} // namespace bw
