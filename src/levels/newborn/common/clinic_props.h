// The clinic's instruments that have moving parts. Those that the child carries wait at ParkPos.
#pragma once

#include "toolkit/level_frame.h"

namespace bw {

/// Its tube must always reach below the screen, so it cannot be carried all the way up.
class Stethoscope {
public:
    static constexpr Vec2 kTip{0, 111};

    explicit Stethoscope(Node* layer);

    /// Call after each move.
    void keepTubeInSight() const;

    Sprite* sprite;
};

class HeartMonitor {
public:
    /// What becomes of the trace while the panel goes. Only one that is wiped can be drawn again.
    enum class Trace { Wiped, Kept };

    HeartMonitor(LevelFrame& level, Vec2 position);

    /// Pops up, beeps and draws its trace for 2 s, and goes. The callbacks mark the trace's start and end.
    void takeReading(Callback onStart, Callback onEnd, Trace afterwards = Trace::Wiped);

    Sprite* panel;

private:
    LevelFrame& level_;
    ProgressBar* trace_;
};

/// The gauge of a blood-pressure cuff, and the reading that pops up after the second pump.
class PressureGauge {
public:
    /// `hub` is in the cuff's space, `readingPlace` in that of the cuff's parent.
    PressureGauge(Sprite* cuff, Vec2 hub, Vec2 readingPlace);

    /// The needle rises and falls back: 1 s.
    void flicker();
    /// The needle rises and stays, and the reading shows. `done` follows after 2.25 s.
    void settle(Callback done);

private:
    Sprite* needle_;
    Sprite* reading_;
};

/// For a cuff: two squeezes of its pump, 1 s in all.
Action squeezePump(std::string_view restImage, std::string_view squeezedImage);

class Syringe {
public:
    Syringe(Node* layer, float rotation);

    /// Empties it in 1 s, for good.
    void inject();
    /// The same without the patient's whimper.
    void pushPlunger();

    Sprite* sprite;

private:
    Sprite* liquid_;
    Sprite* plunger_;
};

class CreamTube {
public:
    static constexpr Vec2 kTip{-193, 0};

    explicit CreamTube(Node* layer);

    /// A drop leaves the nozzle, and lands after 0.5 s.
    void squeeze(Callback landed);

    Sprite* sprite;

private:
    Sprite* drop_;
};

class WaterBowl {
public:
    explicit WaterBowl(Node* layer);

    /// For a bowl already tipped: the water runs out in 1.5 s.
    void pour();
    void refill();

    Sprite* sprite;

private:
    Sprite* water_;
};

/// How much of some dirt is left to wipe off a character. It takes 91 moves.
class Wiping {
public:
    static constexpr double kBarPerMove = 1.1;

    /// One move of the cloth. Answers the dirt's alpha, which is 0 once it is gone.
    float rub()
    {
        rubLevel_ = static_cast<float>(rubLevel_ - 0.01);
        if (rubLevel_ <= 0.1)
            rubLevel_ = 0;
        return rubLevel_;
    }

    bool done() const { return rubLevel_ == 0; }

private:
    float rubLevel_ = 1;
};

} // namespace bw
