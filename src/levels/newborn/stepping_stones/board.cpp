/*
 * Holds the fixed layout of the board and works out each stone's marks and place from its number
 * alone.
 */
#include "levels/newborn/stepping_stones/board.h"

#include <algorithm>
#include <span>

namespace bw::stepping_stones {
namespace {

// All three tables must stay in ascending order, because marksOf uses a binary search.
constexpr int kGaps[] = {2, 4, 9, 12, 15, 19, 21, 23, 30, 33, 37, 43, 48, 53, 57, 63};
constexpr int kBombs[] = {5, 8, 14, 18, 26, 27, 31, 36, 40, 41, 45, 49, 52, 56, 60, 61, 65, 68};
constexpr int kCracks[] = {3, 7, 10, 13, 16, 26, 31, 36, 46, 52, 55, 59, 62, 67};

Vec2 onGrid(int stone, float leftX, float rightX, float firstY)
{
    return {columnOf(stone) == Column::Left ? leftX : rightX, firstY + kRowSpacing * static_cast<float>(rowOf(stone))};
}

} // namespace

Marks marksOf(int stone)
{
    const auto among = [stone](std::span<const int> stones) { return std::ranges::binary_search(stones, stone); };
    if (among(kGaps))
        return {.gap = true};
    const bool bomb = among(kBombs);
    // A crack does not exclude a bone: stone 3 has both.
    return {.bomb = bomb, .bone = !bomb && stone != kStartStone && !isGoal(stone), .cracked = among(kCracks)};
}

Vec2 stonePosition(int stone)
{
    // Stone 4 is on the right of row 1, so it lies at 550, 335.
    return onGrid(stone, 225, 550, 85);
}

Vec2 puppyPositionOn(int stone)
{
    return onGrid(stone, 207, 534, 74);
}

} // namespace bw::stepping_stones
