// The alarm clock that slides over a salon level while something takes its time: a wash, a face mask.
#pragma once

#include "engine/scene.h"
#include "engine/sprite.h"
#include "toolkit/sounds.h"

namespace bw {

class ClockOverlay {
public:
    /// From `play` until the ticking ends and the clock starts to leave.
    static constexpr Seconds kWait = 7.0;

    /// Waits to the right of the screen. `height` is the y of the clock's face.
    ClockOverlay(Node* parent, float height);

    /// Slides in for a second, ticks through two turns of the hand, and slides out for a second.
    void play();

    /// A backdrop goes in here, at a negative z.
    Layer* clockLayer;

private:
    Sprite* clockHand_ = nullptr;
    LoopSound ticking_{LoopSound::Volume::Full};
};

} // namespace bw
