// The way across the river: 35 rows of two stones, numbered from 1 at the bottom left. Between the first row and
// the last, one stone of each row carries a bone, and the other a bomb or is missing.
#pragma once

#include "engine/geometry.h"

namespace bw::stepping_stones {

inline constexpr int kRows = 35;
inline constexpr int kStones = 2 * kRows;
inline constexpr int kStartStone = 1;
inline constexpr float kRowSpacing = 250;
inline constexpr int kPointsForABone = 5;

enum class Column { Left, Right };

/// A gap has none of the other marks.
struct Marks {
    bool gap = false;
    bool bomb = false;
    bool bone = false;
    bool cracked = false; ///< Breaks if the puppy lingers.
};

constexpr int rowOf(int stone)
{
    return (stone - 1) / 2;
}

constexpr Column columnOf(int stone)
{
    return stone % 2 == 1 ? Column::Left : Column::Right;
}

constexpr bool isGoal(int stone)
{
    return rowOf(stone) == kRows - 1;
}

/// Where a jump from the stone lands.
constexpr int stoneAbove(int stone, Column column)
{
    return 2 * (rowOf(stone) + 1) + (column == Column::Left ? 1 : 2);
}

Marks marksOf(int stone);

// Both in the river's space.
Vec2 stonePosition(int stone);
Vec2 puppyPositionOn(int stone);

} // namespace bw::stepping_stones
