// The second chapter's bath: the child cooks shampoo, lathers the puppy, mends the shower's pipes, and then
// rinses and dries it.
#pragma once

#include "levels/chapter2/washing/pipe_puzzle.h"
#include "levels/chapter2/washing/shampoo_kitchen.h"
#include "levels/chapter2/washing/wash.h"
#include "toolkit/idle_picker.h"

namespace bw {

class RView2 final : public washing::Level {
public:
    static ScenePtr createScene() { return makeScene<RView2>("RView2"); }

    RView2();

private:
    using Stage = washing::Stage;

    void AllTouchSet() override;
    void touchBegan(Vec2 point) override;
    void puppyDry();

    // In drawing order.
    washing::Bathroom bathroom{this};
    ToolTray tray{this, "WQF_250520_V2_PanTool%d.png"};
    washing::ShampooKitchen kitchen{*this};
    washing::PipePuzzle pipePuzzle{*this, [this] { wash.PanelIn(); }};
    washing::Wash wash{*this, bathroom, tray, [this] { puppyDry(); }};

    IdlePicker idling{bathroom.puppy, {"Jump", "Laugh", "Look_around", "Random_1", "Random_2", "Idle_eb"}};
};

} // namespace bw
