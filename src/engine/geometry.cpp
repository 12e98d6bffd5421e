/*
 * Builds transforms as 3x3 matrices and takes points and boxes through them, in floats or, where a
 * touch needs the precision, in doubles. Boxes are combined by their low and high corners.
 */
#include "engine/geometry.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_double3x3.hpp>
#include <glm/ext/vector_double3.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace bw {

bool Rect::contains(Vec2 point) const
{
    return !empty() && point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

bool Rect::meets(const Rect& other) const
{
    return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height && other.y <= y + height;
}

Rect Rect::joined(const Rect& other) const
{
    // An empty box counts as well: joining a default one stretches the result to the origin.
    return spanning(glm::min(low(), other.low()), glm::max(high(), other.high()));
}

Rect Rect::overlap(const Rect& other) const
{
    // Boxes that lie apart give a negative side, which empty() reports: 0 to 1 and 3 to 4 give a
    // width of -2.
    return spanning(glm::max(low(), other.low()), glm::min(high(), other.high()));
}

float distance(Vec2 from, Vec2 to)
{
    return glm::length(to - from);
}

Transform placement(Vec2 position, float degrees, Vec2 scale, Vec2 pivot)
{
    const float sine = degrees == 0 ? 0 : glm::sin(glm::radians(degrees));
    const float cosine = degrees == 0 ? 1 : glm::cos(glm::radians(degrees));
    // At 90 degrees this is (0, -1), so the x axis points down: a clockwise turn.
    const Vec2 right = Vec2{cosine, -sine} * scale.x;
    const Vec2 up = Vec2{sine, cosine} * scale.y;
    // Takes off where the pivot would land, so that it ends up at the position.
    const Vec2 origin = position - right * pivot.x - up * pivot.y;
    return {{right, 0}, {up, 0}, {origin, 1}};
}

Vec2 transformed(const Transform& transform, Vec2 point)
{
    return transform * glm::vec3{point, 1};
}

TouchPoint transformedPrecisely(const Transform& transform, Vec2 point)
{
    return glm::dmat3(transform) * glm::dvec3{point, 1};
}

Vec2 untransformed(const Transform& transform, TouchPoint point)
{
    constexpr Vec2 kNowhere{1e12, 1e12};
    const glm::dmat3 precise(transform);
    // A scale of 0 makes the determinant 0, and the inverse divides by it.
    if (glm::abs(glm::determinant(precise)) < 1e-12)
        return kNowhere;
    return glm::dvec2(glm::inverse(precise) * glm::dvec3{point, 1});
}

Rect hull(const Transform& transform, const Rect& box)
{
    const Vec2 corner = transformed(transform, box.low());
    const Vec2 across = Vec2{transform[0]} * box.width;
    const Vec2 up = Vec2{transform[1]} * box.height;
    // A side that points left or down moves the low corner: an across of (-3, 0) shifts it 3 to
    // the left.
    const Vec2 low = corner + glm::min(across, 0.0F) + glm::min(up, 0.0F);
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, extent.x, extent.y};
}

} // namespace bw
