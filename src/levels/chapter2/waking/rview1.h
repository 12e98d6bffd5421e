// The second chapter's morning: the child wakes the puppy with the lamp, makes it snug, and mends its alarm
// clock. The level then goes on to the bath by itself.
#pragma once

#include "levels/chapter2/waking/clock_repair.h"
#include "levels/chapter2/waking/comforts.h"

namespace bw {

class RView1 final : public waking::Level {
public:
    static ScenePtr createScene() { return makeScene<RView1>("RView1"); }

    RView1();

private:
    using Stage = waking::Stage;

    void AllTouchSet() override;
    void touchBegan(Vec2 point) override;

    void wakePuppy();
    void openClock();
    void clockMended();
    void leaveForBath();

    // In drawing order.
    waking::Room room{this};
    ToolTray tray{this, "WQF_250520_V1_Tool%d.png"};
    waking::Comforts comforts{*this, room, tray};
    waking::ClockRepair clockRepair{*this, [this] { clockMended(); }};
};

} // namespace bw
