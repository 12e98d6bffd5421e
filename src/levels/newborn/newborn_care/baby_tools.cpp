/*
 * Animates two instruments by repeated small steps that run by themselves, so the caller has to
 * wait for them to end.
 */
#include "levels/newborn/newborn_care/baby_tools.h"

namespace bw::newborn_care {
namespace {

constexpr Vec2 kNozzle{42, -4};

} // namespace

Thermometer::Thermometer(Node* layer)
    : sprite(Gen.GetSprite(layer, "KVD_120621_V5UTool2.png", ParkPos, {.rotation = -60})),
      display_(Gen.createLabel(sprite, "0", "fonts/arial.ttf", {41, 95}, 30, kBlack, 1))
{
}

void Thermometer::takeReading()
{
    // View5 waits 3.0 s for this, so a longer count needs a longer wait there.
    display_->run(repeat(95, sequence(wait(0.03), [this] { display_->setText(std::to_string(++degrees_)); })));
}

// The drop's -30 undoes the bottle's tilt of 30. The front goes on last, over liquid and drop.
EyeDrops::EyeDrops(Node* layer)
    : sprite(Gen.GetSprite(layer, "KVD_120621_V5UTool3A1.png", ParkPos, {.rotation = 30})),
      liquid_(Gen.GetVerticalProgress(sprite, "KVD_120621_V5UTool3Mid.png", {38, 36})),
      drop_(Gen.GetSprite(sprite, "KVD_120621_V5UTool3Drop.png", kNozzle, {.rotation = -30, .visible = false}))
{
    liquid_->setChangeRate({1, 1});
    liquid_->setPercent(100);
    Gen.GetCentredSprite(sprite, "KVD_120621_V5UTool3Frnt.png");
}

void EyeDrops::drip()
{
    liquid_->run(repeat(2, sequence(wait(0.4), [this] { liquid_->gain(-50); })));
    // The place step brings the drop back, or the second would start where the first ended.
    drop_->run(repeat(2, sequence(show(), moveBy(0.5, {20, -30}), hide(), place(kNozzle))));
}

} // namespace bw::newborn_care
