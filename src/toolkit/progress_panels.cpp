/*
 * Builds the two progress bars as sprites hung on one back, so that moving the back carries the
 * fill and the clock with it. The top panel enters and leaves by the same travel, so `comeIn` goes
 * before either way of finishing.
 */
#include "toolkit/progress_panels.h"

#include "state/game_state.h"
#include "toolkit/generator.h"

namespace bw {

// Takes the default travel of 800: with ToolPosI5 at 0 the panel waits at y 1700 and comes in to
// 900.
TopProgressPanel::TopProgressPanel(Node* layer, int z) : TopProgressPanel(layer, {384, game.ToolPosI5 + 1700}, z) {}

// Members are built in the order of their declaration, which matters here: the bar and the clock
// need `back`, and the hand needs `clock`.
TopProgressPanel::TopProgressPanel(Node* layer, Vec2 position, int z, float travel)
    : back(Gen.GetSprite(layer, "KVD_120621_CMNPBBck.png", position, {.z = z})),
      bar(Gen.GetHorizontalProgress(back, "KVD_120621_CMNPBMid.png", Gen.GetCenter(back))),
      clock(Gen.GetSprite(back, "KVD_120621_Mini2PBClock.png", {347, 26})),
      clockHand(Gen.GetSprite(clock, "KVD_120621_Mini2PBClockS.png", {29, 27}, {.anchor = {0.5, 0.1}})), travel_(travel)
{
    Gen.GetSprite(clock, "KVD_120621_Mini2PBClockR.png", {29, 27});
}

void TopProgressPanel::comeIn()
{
    back->run(slideIn({0, -travel_}));
}

void TopProgressPanel::finish()
{
    bar->setPercent(100);
    back->run(leaving());
}

void TopProgressPanel::finishAndReturn()
{
    bar->setPercent(100);
    back->run(leaving(), wait(0.2), slideIn({0, -travel_}));
}

Action TopProgressPanel::leaving()
{
    // The bar empties only after the slide, so the drop from 100 to 0 is not seen on the way out.
    return sequence(wait(0.2), slideOut({0, travel_}), [fill = bar] { fill->setPercent(0); });
}

SideProgressBar::SideProgressBar(Node* layer, Vec2 position, int z, Vec2 fillPosition, Vec2 clockPosition)
    : back(Gen.GetSprite(layer, "KVD_120621_CMNPBBck1.png", position, {.z = z})),
      bar(Gen.GetVerticalProgress(back, "KVD_120621_CMNPBMid2.png", fillPosition)),
      clock(Gen.GetSprite(back, "ZE_ProgressClock.png", clockPosition))
{
}

} // namespace bw
