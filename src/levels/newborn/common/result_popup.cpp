/*
 * Builds the popup at scale 0 with the puppy squashed low behind the sign, and on `open` zooms it
 * in and then raises the puppy. The level asks `offers` whether a touch counts for a button.
 */
#include "levels/newborn/common/result_popup.h"

#include "levels/newborn/common/undressed_puppy.h"

#include <utility>

namespace bw {
namespace {

constexpr float kPuppyScale = 0.9;
/// Low enough to hide behind the sign.
constexpr float kCrouch = 0.4;

} // namespace

ResultPopup::ResultPopup(LevelFrame& level, const Mood& mood, Vec2 textAt) : layer(level.add<Layer>()), level_(level)
{
    layer->setScale(0);
    layer->setZ(3);
    Gen.GetSprite(layer, "KVD_120621_MiniPopBck.png", kCentre);
    puppy_ = addUndressedPuppy(layer, {365, 297}, mood.animation, {.scale = kPuppyScale});
    puppy_->setScaleY(kCrouch);
    Gen.GetSprite(layer, "KVD_120621_MiniPopFrnt.png", kCentre);
    Gen.GetSprite(layer, mood.text, textAt);
    replayButton = Gen.GetSprite(layer, "KVD_120621_MiniPopReplayBtn.png", {294, 263});
    nextButton = Gen.GetSprite(layer, "KVD_120621_MiniPopNextBtn.png", {472, 263});
}

void ResultPopup::open(Action prelude)
{
    if (!std::exchange(opened_, true))
        layer->run(std::move(prelude), popIn(), [this] { raisePuppy(); });
}

bool ResultPopup::offers(const Sprite* button, Vec2 point) const
{
    // Only a scale of exactly 1 passes, so a popup that has not been opened, still at 0, offers
    // nothing.
    return layer->scale().x == 1 && button->opacity() == OpReady && level_.touches(button, point);
}

void ResultPopup::raisePuppy()
{
    // The jump has no net movement, so the puppy ends 100 higher, at y 397. Its height grows from
    // 0.4 to 0.9 in the first 0.2 s.
    puppy_->run(together(scaleTo(0.2, kPuppyScale), moveBy(0.7, {0, 100}, backOut), jumpBy(0.7, {0, 0}, 100)));
}

} // namespace bw
