// The newborn's own instruments that have moving parts. They wait at ParkPos.
#pragma once

#include "toolkit/generator.h"

namespace bw::newborn_care {

class Thermometer {
public:
    static constexpr Vec2 kTip{-78, 46};

    explicit Thermometer(Node* layer);

    /// The display counts up to 95 in 2.85 s.
    void takeReading();

    Sprite* sprite;

private:
    Label* display_;
    int degrees_ = 0;
};

class EyeDrops {
public:
    explicit EyeDrops(Node* layer);

    /// Two drops fall in 1 s, and the bottle is empty.
    void drip();

    Sprite* sprite;

private:
    ProgressBar* liquid_;
    Sprite* drop_;
};

} // namespace bw::newborn_care
