// The bedroom at night: the child tidies and cleans it, lets the mother dog in, puts her to bed, sets the clock
// and switches off the lamp.
#pragma once

#include "levels/newborn/bedroom/big_clock.h"
#include "levels/newborn/bedroom/cleaning.h"
#include "levels/newborn/bedroom/litter_bin.h"

namespace bw {

class View1 final : public bedroom::Level {
public:
    static ScenePtr createScene() { return makeScene<View1>("View1"); }

    View1();

private:
    using Stage = bedroom::Stage;

    void AllTouchSet() override;
    void armTap(Node* node, Vec2 hint, int state = OpArmed);
    void touchBegan(Vec2 point) override;

    void playIntro();
    void letMotherIn();
    void closeDoor();
    void putMotherToBed();
    void lookAtClock();
    void clockSet();
    void switchLampOff();

    // In drawing order.
    bedroom::Room room{this};
    bedroom::LitterBin bin{*this, room, [this] { cleaning.begin(); }};
    bedroom::Cleaning cleaning{*this, room};
    Sprite* thanksBubble;
    Sprite* sleepyBubble;
    Sprite* bedtimeBubble;
    Sprite* nightShade = Gen.GetSprite(this, "BlackBg.png", kCentre, {.opacity = 0});
    Sprite* introPopup = Gen.GetSprite(this, "KVD_120621_V1Popup1.png", {384, 412}, {.scale = 0});
    bedroom::BigClock bigClock{*this, [this] { clockSet(); }};
};

} // namespace bw
