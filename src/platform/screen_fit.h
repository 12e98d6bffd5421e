// The game's screen on a surface of any shape: upright, as large as fits, centred, with black bars beside it.
#pragma once

#include "engine/geometry.h"

#include <glm/common.hpp>

#include <algorithm>

namespace bw {

/// The shape of the screen on a surface of `room` pixels. The game is made for a phone held upright: its scenes are
/// laid out for a screen taller than wide, and a wider one would cut them. A surface that is not taller than wide
/// shows the screen in a phone's shape, between bars.
inline Vec2 screenShape(Vec2 room)
{
    constexpr Vec2 kPhone{3, 5};
    return room.y > room.x ? room : kPhone;
}

/// The largest centred part of a surface of `room` pixels that has the shape `shape`, in whole pixels from its
/// lower left.
inline Rect fitScreen(Vec2 room, Vec2 shape)
{
    const Vec2 extent = glm::round(shape * std::min(room.x / shape.x, room.y / shape.y));
    const Vec2 low = glm::floor((room - extent) / 2.0F);
    return Rect::spanning(low, low + extent);
}

} // namespace bw
