// Curling: the child brings the roller comb to an arrow, four times, and it makes each stroke by itself.
#pragma once

#include "levels/bath_hair/hair_salon/salon.h"

namespace bw::hair {

class Curling {
public:
    static constexpr int kStrokes = 4;

    explicit Curling(Salon& salon);

    /// Strokes count from 0.
    static Cue cueFor(int stroke);

    void touchComb(Vec2 point);

private:
    void aimComb();
    void makeStroke();
    void showStyle();
    void dropComb();
    Sprite* arrow() const { return combArrows.at(strokesMade); }

    Salon& salon;
    std::array<Sprite*, kStrokes> combArrows{};
    Sprite* combInUse = nullptr;
    Particles* combSparkle = nullptr;
    int strokesMade = 0;
};

} // namespace bw::hair
