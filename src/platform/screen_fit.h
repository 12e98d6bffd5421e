// Where the game's screen goes on a surface of another shape: as large as fits, centred, with black bars beside it.
#pragma once

#include "engine/geometry.h"

#include <glm/common.hpp>

#include <algorithm>

namespace bw {

/// The largest centred part of a surface of `room` pixels that has the shape `shape`, in whole pixels from its
/// lower left.
inline Rect fitScreen(Vec2 room, Vec2 shape)
{
    const Vec2 extent = glm::round(shape * std::min(room.x / shape.x, room.y / shape.y));
    const Vec2 low = glm::floor((room - extent) / 2.0F);
    return Rect::spanning(low, low + extent);
}

} // namespace bw
