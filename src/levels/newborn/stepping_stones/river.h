// The board as the child sees it: a long river with the stones in it, which scrolls down as the puppy hops up.
#pragma once

#include "engine/sprite.h"
#include "levels/newborn/stepping_stones/board.h"

#include <array>

namespace bw::stepping_stones {

class River {
public:
    explicit River(Node* layer);

    /// The point is in the layer's space.
    bool contains(Vec2 point) const;
    Sprite* stone(int number) const { return stones_.at(number); }
    Sprite* bone(int number) const { return bones_.at(number); }
    void burstAt(int number, std::string_view particles) const;

    /// The first tile of the background, which carries the other two and all that is in the river.
    Sprite* water;

private:
    void addStone(int number);

    std::array<Sprite*, 2> upperTiles_{};
    // By the stone's number.
    std::array<Sprite*, kStones + 1> stones_{};
    std::array<Sprite*, kStones + 1> bones_{};
};

} // namespace bw::stepping_stones
