// The party's last step: three balloons float up to be popped, and three spares take their places.
#pragma once

#include "toolkit/salon_level.h"

namespace bw::party {

class Balloons {
public:
    /// `onPop` runs at every pop, and `onLastBurst` once, just after the sixth.
    Balloons(SalonLevel& level, Callback onPop, Callback onLastBurst);

    /// Lets the balloons rise, and unlocks the level when the third has arrived.
    void HammerParticleMethod();
    void touchBegan(Vec2 point);

private:
    void pop(int index);
    void BaloonParticleMethod();
    void pointAtNext() const;

    static constexpr int kColours = 3;
    static constexpr int kBalloons = 2 * kColours;

    SalonLevel& level;
    Callback onPop;
    Callback onLastBurst;
    std::array<Sprite*, kBalloons> balloon{};
    const Sprite* lastPopped = nullptr;
    int count = 0; ///< Popped so far.
};

} // namespace bw::party
