/*
 * Assembles the bar, its caption and its blinking dots, and returns the bar for the caller to
 * fill.
 */
#include "shell/loading_bar.h"

#include "toolkit/generator.h"

namespace bw {

ProgressBar* addLoadingBar(Node* layer, float y, float firstDotX)
{
    Sprite* back = Gen.GetSprite(layer, "KVD_120621_LoadPBBck.png", {384, y});
    Gen.GetCentredSprite(back, "KVD_120621_LoadPBMid.png");
    ProgressBar* bar = Gen.GetHorizontalProgress(back, "KVD_120621_LoadPBFrnt.png", Gen.GetCenter(back));
    Gen.GetSprite(layer, "KVD_120621_LoadText1.png", {380, y - 81});
    for (int dot = 0; dot < 3; ++dot) {
        const Vec2 place{firstDotX + 30.0F * static_cast<float>(dot), y - 92};
        // The waits add up to 1.4 seconds for every dot, which keeps them in step: they appear at
        // 0.5, 0.8 and 1.1, and vanish together.
        Gen.GetSprite(layer, "KVD_120621_LoadDot.png", place, {.visible = false})
            ->run(forever(wait(0.5 + 0.3 * dot), show(), wait(0.9 - 0.3 * dot), hide()));
    }
    return bar;
}

} // namespace bw
