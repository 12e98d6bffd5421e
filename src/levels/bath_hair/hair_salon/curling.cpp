/*
 * Curls the hair through a fixed series of comb strokes, with `strokesMade` choosing the plan's
 * entry for the current one. Taking the comb shows an arrow, and as soon as the dragged comb meets
 * it, the drag ends and the stroke plays by itself. A comb dropped early leaves the count alone,
 * so the same stroke is asked for again. After the last stroke the curled hair appears and the
 * salon moves on to the hairbands.
 */
#include "levels/bath_hair/hair_salon/curling.h"

namespace bw::hair {
namespace {

struct Stroke {
    Vec2 arrow{};
    Vec2 hintTo{};
    float rotation = 90;
    bool backhand = false; ///< The comb is flipped, to reach to the left.
    Vec2 sparkle{};        ///< In the comb's space.
    Vec2 from{};
    std::optional<Vec2> to; ///< Without it, the comb turns on the spot.
};

// The third stroke has no `to`: the comb stays at {285, 580} and turns from 30 to 80 degrees.
constexpr Stroke kStrokePlan[Curling::kStrokes] = {
    {.arrow = {308, 597},
     .hintTo = {350, 670},
     .backhand = true,
     .sparkle = {54.99292, 82.599274},
     .from = {477, 693},
     .to = Vec2{477, 551}},
    {.arrow = {418, 644},
     .hintTo = {441, 633},
     .rotation = 20,
     .sparkle = {49.290283, 261.704102},
     .from = {274, 521},
     .to = Vec2{425, 471}},
    {.arrow = {417, 698}, .hintTo = {461, 715}, .rotation = 30, .sparkle = {49.290283, 261.704102}, .from = {285, 580}},
    {.arrow = {552, 581},
     .hintTo = {655, 576},
     .sparkle = {38.7677, 263.799042},
     .from = {371, 664},
     .to = Vec2{371, 541}},
};

} // namespace

Curling::Curling(Salon& salon) : salon(salon)
{
    for (int index = 0; index < kStrokes; ++index)
        combArrows[index] =
            Gen.GetSprite(&salon, numbered("HSarrow%d.png", index + 1), kStrokePlan[index].arrow, {.visible = false});
    combInUse = Gen.GetSprite(&salon, "HS6_rooler_comb_use.png", {68, 539}, {.visible = false});
    // Attached to the comb, so the sparkle follows it through drag and stroke.
    combSparkle = addStream(combInUse, "hairCombingOrange copy.plist", {69, 69}, -1);
}

Cue Curling::cueFor(int stroke)
{
    return {{74, 541}, kStrokePlan[stroke].hintTo};
}

void Curling::touchComb(Vec2 point)
{
    if (!salon.take(salon.tools.combTool, point))
        return;
    const Stroke& stroke = kStrokePlan[strokesMade];
    arrow()->show();
    combInUse->setFlippedY(stroke.backhand);
    // Flipping swaps top and bottom, so the anchor goes from 0.1 to 0.9 to hold the comb by the
    // same end.
    combInUse->setAnchor({0.5, stroke.backhand ? 0.9 : 0.1});
    combInUse->setRotation(stroke.rotation);
    combSparkle->setPosition(stroke.sparkle);
    salon.hold(
        combInUse, {0, 0}, [this] { aimComb(); }, [this] { dropComb(); });
}

// Runs as the comb is dragged; touching the arrow is enough, without letting go.
void Curling::aimComb()
{
    if (combInUse->meets(arrow()))
        makeStroke();
}

void Curling::makeStroke()
{
    const Stroke& stroke = kStrokePlan[strokesMade];
    const auto fallSilent = [this] {
        salon.loopSound.stop();
        combSparkle->hide();
    };

    // The drag must end first, or the finger and the animation would both move the comb.
    salon.endDrag();
    salon.loopSound.start("brush_comb_hair1.mp3");
    arrow()->hide();
    combSparkle->show();
    combInUse->setPosition(stroke.from);
    combInUse->run(wait(0.2), stroke.to ? moveTo(1.0, *stroke.to) : rotateTo(1.0, 80), fallSilent, wait(0.2),
                   salon.flyHome(), hide());
    salon.touchmanage(2.0);
    // Counted before the next cue is chosen, so the hint is for the coming stroke. At `kStrokes`
    // there is no further entry to read, and the stage changes instead.
    if (++strokesMade < kStrokes)
        return salon.hintAfter(1.7, cueFor(strokesMade));

    // The wait is the stroke's own length, 0.2 + 1.0 + 0.2 = 1.4 s, so the curls show as the comb
    // sets off home.
    salon.run(wait(1.4), [this] { showStyle(); });
    salon.hintAfter(1.7, kHairbandToolCue);
    salon.stage = Stage::OpenHairbands;
}

void Curling::showStyle()
{
    salon.hair.curl();
    salon.hints->Particle("clean.plist", kHair, 0.1);
    salon.PuppyReaction(1.0);
}

// Reached when the comb is released before it meets the arrow.
void Curling::dropComb()
{
    arrow()->hide();
    salon.letGo(combInUse);
    salon.OneWayHand(cueFor(strokesMade));
}

} // namespace bw::hair
