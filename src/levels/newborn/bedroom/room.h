// The bedroom as the child finds it: furniture, litter and dirt, which lie over and under one another.
#pragma once

#include "toolkit/generator.h"

#include <array>

namespace bw::bedroom {

struct Room {
    /// Patches of one kind, in the order in which the hint visits them.
    using Dirt = std::vector<Sprite*>;

    explicit Room(Node* layer);

    Sprite* wallClock = nullptr;
    Sprite* minuteHand = nullptr;
    Sprite* hourHand = nullptr;
    Sprite* door = nullptr;
    Sprite* lamp = nullptr;
    Sprite* lampLight = nullptr;
    Skeleton* roomMother = nullptr; ///< Waits behind the door.
    Skeleton* bedMother = nullptr;  ///< Hidden until she goes to bed.

    std::array<Sprite*, 6> litter{};
    Dirt dust;
    Dirt puddles;
    Dirt webs;
    Dirt smudges;
    Dirt grime;

private:
    void addWallClock(Node* layer);
    void addBed(Node* layer);
    void addLitter(Node* layer, std::initializer_list<int> numbers);
    void addSmudgesAndWebs(Node* layer);
    void addPuddles(Node* layer);
};

inline constexpr std::string_view kMother = "KVD_120621_Mom_View1";
inline constexpr std::string_view kClosedDoor = "KVD_120621_V1Door1.png";

/// A hand of the clock, small or big, which turns about `pivot`.
Sprite* addClockHand(Node* parent, Vec2 pivot, float rotation);

} // namespace bw::bedroom
