/*
 * Builds the clock out of sight and plays its visit as two action sequences that start together,
 * one for the hand and one for the layer.
 */
#include "toolkit/clock_overlay.h"

#include "toolkit/salon_level.h"

namespace bw {
namespace {

constexpr Vec2 kOffScreen{1200, 0};
constexpr Seconds kSlide = 1.0;

} // namespace

ClockOverlay::ClockOverlay(Node* parent, float height) : clockLayer(parent->add<Layer>())
{
    const auto addHand = [&] {
        return Gen.GetSprite(clockLayer, "clock_part_02.png", {400.799, height - 5.958}, {.anchor = {0.5, 0.1}});
    };
    clockLayer->setPosition(kOffScreen);
    Gen.GetSprite(clockLayer, "clock_part_01.png", {403, height});
    addHand(); // This one stays at twelve.
    clockHand_ = addHand();
    Gen.GetSprite(clockLayer, "dot.png", {401.999, height - 7.676});
}

void ClockOverlay::play()
{
    // The hand waits out the slide, then makes two turns in 7 - 1 = 6 seconds. The layer's ticking
    // lasts just as long, so both stop at second 7 and the clock is gone at 8.
    clockHand_->run(wait(kSlide), rotateBy(kWait - kSlide, 720));
    clockLayer->run(
        withSound("tools_comes.mp3", moveTo(kSlide, {0, 0})), [this] { ticking_.start("K713_clock.mp3"); },
        wait(kWait - kSlide), [this] { ticking_.stop(); },
        withSound("tool_back_to_place.mp3", moveTo(kSlide, kOffScreen)));
}

} // namespace bw
