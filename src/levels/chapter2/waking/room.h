// The puppy's bedroom, dark until its lamp is lit.
#pragma once

#include "toolkit/generator.h"

#include <array>

namespace bw::waking {

struct Room {
    explicit Room(Node* layer);

    /// The light wakes the puppy.
    void lightLamp() const;
    /// The mended clock takes the place of the broken one, and its hands go round.
    void startClock() const;

    // In drawing order.
    Sprite* background;
    Sprite* lamp;
    Skeleton* puppy;
    Sprite* roomClock;
    Sprite* runningClock;
    Sprite* secondHand;
    Sprite* minuteHand;
    /// The bone, the teddy and the blanket, each hidden until it is brought.
    std::array<Sprite*, 3> placedTools{};
    Sprite* darkOverlay = nullptr;
};

} // namespace bw::waking
