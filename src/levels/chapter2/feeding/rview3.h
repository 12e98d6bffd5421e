// Mealtime: the child makes milk and bakes biscuits, and feeds the puppy those and two bowls of food.
#pragma once

#include "levels/chapter2/feeding/bowls.h"
#include "levels/chapter2/feeding/dough.h"
#include "levels/chapter2/feeding/milk.h"
#include "levels/chapter2/feeding/oven.h"

namespace bw {

class RView3 final : public feeding::Level {
public:
    static ScenePtr createScene() { return makeScene<RView3>("RView3"); }

    RView3();

private:
    using Stage = feeding::Stage;

    void AllTouchSet() override { activity().arm(); }
    void touchBegan(Vec2 point) override { activity().touch(point); }
    /// The one that plays the current stage.
    feeding::Activity& activity();

    // In drawing order.
    Sprite* background = Gen.GetSprite(this, "WQF_250520_V3_BG.png", kCentre);
    feeding::Puppy puppy{this};
    ToolTray tray{this, "WQF_250520_V3_PanTool%d.png"};
    feeding::Serving serving{*this, puppy, tray};
    feeding::MilkMaking milk{*this, tray.toolButtons[0], tray.toolIcons[0]};
    feeding::DoughMixing dough{*this, tray.toolButtons[1], [this] { baking.open(); }};
    feeding::Baking baking{*this, tray.toolIcons[1]};
};

} // namespace bw
