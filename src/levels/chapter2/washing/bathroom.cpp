/*
 * Builds the bath from back to front: the background, rippling water, the chosen puppy, more
 * water, the drops and a last picture over them. The order of creation decides what covers what,
 * so lines cannot be swapped freely. Lather and drops start hidden.
 */
#include "levels/chapter2/washing/bathroom.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "state/game_state.h"

namespace bw::washing {
namespace {

constexpr Vec2 kDropPlaces[] = {
    {530, 705}, {454, 695}, {529, 484}, {663, 561}, {402, 571}, {438, 503}, {529, 627},
    {601, 697}, {617, 506}, {253, 473}, {315, 487}, {376, 487}, {463, 454}, {555, 445},
    {504, 418}, {422, 434}, {348, 443}, {287, 441}, {196, 502}, {217, 434}, {583, 406},
};

void addRipplingWater(Node* layer, std::string_view framePattern, Vec2 position)
{
    const std::vector<std::string> frames = numberedRange(framePattern, 1, 5);
    Gen.GetSprite(layer, frames.front(), position)->run(forever(animate(0.3, frames)));
}

Sprite* addDrop(Node* layer, Vec2 position)
{
    Sprite* drop = Gen.GetSprite(layer, "WQF_250520_V2_WaterDrop.png", position, {.visible = false});
    // Each drop draws its own time, which keeps the drops out of step with one another.
    const Seconds trickle = engine().randomReal(0.5, 0.7);
    // The drop sinks by 20, fades out, climbs back by 20 while faded and reappears, so each round
    // ends where it began.
    drop->run(forever(moveBy(trickle, {0, -20}), fadeOut(0.2), moveBy(0.5, {0, 20}), fadeIn(0.2)));
    return drop;
}

} // namespace

Bathroom::Bathroom(Node* layer) : background(Gen.GetSprite(layer, "WQF_250520_V2_BG.png", kCentre))
{
    addRipplingWater(layer, "WQF_250520_View2_Water%d.png", {410, 377});
    puppy =
        Gen.GetSkeleton(layer, numbered("WQF_250520_p_%d_bath", game.CHARNO), {374, 168}, "Idle_eb", {.scale = 0.8});
    for (const std::string_view slot : {kShampooBlob, kFaceLather, kBodyLather})
        Gen.HideSlot(puppy, slot);
    // Created after the puppy, so this water covers it where the first lies behind.
    addRipplingWater(layer, "WQF_250520_V2_WaterU%d.png", {410, 333});
    for (const Vec2 position : kDropPlaces)
        drops.push_back(addDrop(layer, position));
    Gen.GetSprite(layer, "WQF_250520_V2_BGU.png", kCentre);
}

} // namespace bw::washing
