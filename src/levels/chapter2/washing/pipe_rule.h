// When the pipe puzzle is solved.
#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace bw::washing {

/// Of the twelve pipes, in degrees. A tap adds 90, and 360 goes on to 90.
using PipeRotations = std::array<float, 12>;

/// Water runs from the tap to the tank once the first four pipes stand as they are drawn. The rest are decoys.
constexpr bool pipesJoined(const PipeRotations& rotations)
{
    return std::ranges::all_of(std::span(rotations).first<4>(), [](float degrees) { return degrees == 360; });
}

} // namespace bw::washing
