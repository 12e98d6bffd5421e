// Points, boxes and transforms in design units. y points up and angles turn clockwise.
#pragma once

#include <glm/ext/vector_double2.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace bw {

using Vec2 = glm::vec2;
using Transform = glm::mat3;
/// A finger's place in world space. It is kept in doubles, so that a point taken from a layer's space into the world
/// and back arrives as it was, to the last bit of its floats: a squeezed level's bounds can then be touched exactly.
using TouchPoint = glm::dvec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 extent() const { return {width, height}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect spanning(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr Vec2 low() const { return {x, y}; }
    constexpr Vec2 high() const { return {x + width, y + height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;

    /// An empty box contains no point, not even its centre.
    bool contains(Vec2 point) const;
    /// Edges count, and an empty box can meet another.
    bool meets(const Rect& other) const;
    Rect joined(const Rect& other) const;
    Rect overlap(const Rect& other) const;
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

float distance(Vec2 from, Vec2 to);

/// Scales and then turns about `pivot`, and puts the pivot at `position`.
Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}, Vec2 pivot = {0, 0});
Vec2 transformed(const Transform& transform, Vec2 point);
/// In doubles, for a touch.
TouchPoint transformedPrecisely(const Transform& transform, Vec2 point);
/// The way back, worked in doubles. A transform that flattens space gives a point too far away to hit anything.
Vec2 untransformed(const Transform& transform, TouchPoint point);
/// The upright box around a transformed one.
Rect hull(const Transform& transform, const Rect& box);

} // namespace bw
