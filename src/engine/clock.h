// Game time. It is counted in whole ticks, so that lengths add up exactly: a step and a millisecond
// are both a whole number of them.
#pragma once

#include <cstdint>

namespace bw {

using Seconds = double;
using Ticks = std::int64_t;

inline constexpr int kStepsPerSecond = 60;
inline constexpr Ticks kTicksPerStep = 1000;
inline constexpr Ticks kTicksPerSecond = kTicksPerStep * kStepsPerSecond;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

/// The repeat count that never runs out. -1 converts to it.
inline constexpr std::uint32_t kEndless = 4294967295;

constexpr Ticks toTicks(Seconds seconds)
{
    const auto halves = static_cast<Ticks>(seconds * 2 * kTicksPerSecond);
    return halves > 0 ? (halves + 1) / 2 : 0;
}

constexpr Seconds toSeconds(Ticks ticks)
{
    return static_cast<Seconds>(ticks) / kTicksPerSecond;
}

} // namespace bw
