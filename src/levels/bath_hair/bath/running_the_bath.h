// Between decorating and bathing: the tub is filled, toys are dropped in, and the puppy jumps in after them.
#pragma once

#include "levels/bath_hair/bath/bathtub.h"
#include "levels/bath_hair/bath/side_panel.h"

namespace bw::bath {

class RunningTheBath {
public:
    RunningTheBath(BathFrame& frame, Bathtub& tub, Skeleton* puppy);

    void start(Callback onDone);

private:
    void bringToyButton();
    void openToys();
    void offerToys(Seconds lock);
    void pickToy(int toy);
    void dropToy(int toy, Vec2 home);
    void callPuppy();
    void jumpIn();

    BathFrame& frame_;
    Bathtub& tub_;
    Skeleton* puppy_;
    Callback onDone_;

    // From the back to the front.
    SidePanel::Items tubToys_;
    SidePanel panel_;
    SidePanel::Items panelToys_;
    Sprite* toyButton_;
    Sprite* toyDone_;
    Sprite* toyZone_;

    int toyCount_ = 0;
};

} // namespace bw::bath
