// The washing machine, with the clock that times its wash.
#pragma once

#include "levels/bath_hair/bath/bath_frame.h"
#include "toolkit/clock_overlay.h"

namespace bw::bath {

class WashingMachine {
public:
    /// Waits to the left of the screen.
    explicit WashingMachine(BathFrame& frame);

    void comeIn() const;
    void leave() const;
    /// Each with a burst that praises it.
    void setDoorOpen(bool open, Seconds burstDelay = 1.0) const;
    void setLidOpen(bool open) const;
    /// Rumbles and shakes while the clock goes round.
    void wash(Callback onDone);

    Layer* machineLayer;
    Sprite* doorClosed = nullptr;
    Sprite* doorOpen = nullptr;
    Sprite* lidClosed = nullptr;
    Sprite* lidOpen = nullptr;
    Sprite* onButton = nullptr;

private:
    BathFrame& frame_;
    ClockOverlay clock_;
    LoopSound machineSound_{LoopSound::Volume::Full};
};

} // namespace bw::bath
