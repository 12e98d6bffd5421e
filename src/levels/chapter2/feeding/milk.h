// Making milk: the child opens the feeding bottle, pours in powder and water, closes it and shakes it.
#pragma once

#include "levels/chapter2/feeding/kitchen.h"

namespace bw::feeding {

class MilkMaking final : public Activity {
public:
    /// The tool button opens this kitchen, and its icon shows the full bottle afterwards.
    MilkMaking(Level& level, Sprite* button, Sprite* icon);

    void arm() override;
    void touch(Vec2 point) override;

private:
    void open();
    void flipCap(Vec2 landing, float degrees);
    Action pourPowder();
    Action pourWater();
    /// The pour with its sound, and with the bottle's front over the stream.
    Action fillBottle(const Utensil& vessel, const Pour& how, std::string_view sound, Action onFlow);
    void shake();

    Level& level_;
    Sprite* button_;
    Sprite* icon_;

    // In drawing order.
    Node* milkPopup_;
    Utensil powderBox_;
    Utensil waterJug_;
    Sprite* waterJugWater_;
    Sprite* mixBottle_;
    Sprite* mixBottlePowder_;
    ProgressBar* waterLevelBar_;
    Sprite* mixBottleMilk_;
    Sprite* mixBottleTop_;
    Sprite* mixBottleCap_;
};

} // namespace bw::feeding
