/*
 * Builds the cuff and the bottle from stacked pictures and plays their use.
 */
#include "levels/newborn/birth/instruments.h"

namespace bw::birth {

Cuff::Cuff(Level& level, const Model& model)
    : sprite(Gen.GetSprite(&level, model.restImage, ParkPos, {.anchor = model.grip})), level_(level), model_(model),
      gauge_(sprite, model.hub, model.reading)
{
    Gen.GetSprite(sprite, "KVD_120621_V3UTool1Mirror.png", model.glass);
}

void Cuff::pump(Callback done)
{
    sprite->run(squeezePump(model_.restImage, model_.squeezedImage));
    PlayLevelSound("KVD_120621_V2BloodPressureSFX.mp3");
    // The count rises before the test, so the first pump only stirs the gauge and arms the same
    // stage again; the second settles it and passes `done` on.
    if (++pumps_ == 1) {
        gauge_.flicker();
        level_.armAfter(1.2, level_.stage);
    } else {
        gauge_.settle(std::move(done));
    }
}

JuiceBottle::JuiceBottle(Node* layer) : sprite(Gen.GetSprite(layer, "KVD_120621_V3UTool2B.png"))
{
    const Vec2 middle = Gen.GetCenter(sprite);
    Gen.GetSprite(sprite, "KVD_120621_V3UTool2S.png", middle + Vec2{0, 40});
    juice_ = Gen.GetVerticalProgress(sprite, "KVD_120621_V3UTool2M.png", middle);
    juice_->setPercent(100);
    // Added last, so that it lies over the juice bar.
    Gen.GetCentredSprite(sprite, "KVD_120621_V3UTool2F.png");
}

} // namespace bw::birth
