/*
 * Builds the clinic's instruments out of layered sprites and moves their parts with timed actions.
 * The needle, liquid, plunger, drop and water are children of the body, so they go along when it
 * is carried or turned. Methods that start an action return at once, and the caller either passes
 * a callback or allows for the time.
 */
#include "levels/newborn/common/clinic_props.h"

#include <algorithm>

namespace bw {

Stethoscope::Stethoscope(Node* layer)
    : sprite(Gen.GetSprite(layer, "KVD_120621_V2UTool1.png", ParkPos, {.anchor = {0.53, 0.88}}))
{
}

void Stethoscope::keepTubeInSight() const
{
    // Caps the height at 985 and leaves x alone: dragged to y 1020, the stethoscope stays at 985
    // but still follows the finger sideways.
    sprite->setPosition({sprite->position().x, std::min(sprite->position().y, 985.0F)});
}

HeartMonitor::HeartMonitor(LevelFrame& level, Vec2 position)
    : panel(Gen.GetSprite(&level, "KVD_120621_LevelLvlTool2.png", position, {.scale = 0})), level_(level),
      trace_(Gen.GetHorizontalProgress(panel, "KVD_120621_LevelLvlTool2Obj.png", {144, 148}))
{
}

void HeartMonitor::takeReading(Callback onStart, Callback onEnd, Trace afterwards)
{
    // Runs when the trace is full. The pulse must stop before `popOut` starts, since `stopActions`
    // called afterwards would end the shrinking too. `onEnd` follows at once, while the panel is
    // still going.
    const auto switchOff = [this, afterwards] {
        level_.loopSound.stop();
        if (afterwards == Trace::Wiped)
            trace_->setPercent(0);
        panel->stopActions();
        panel->run(popOut());
    };
    panel->run(popIn(), std::move(onStart), [this, switchOff, onEnd = std::move(onEnd)] {
        level_.loopSound.startOnce("KVD_120621_V2HeartMonitor.mp3");
        panel->run(pulse(0.5, 0.95, 1.0));
        trace_->run(fillTo(2.0, 100), switchOff, onEnd);
    });
}

PressureGauge::PressureGauge(Sprite* cuff, Vec2 hub, Vec2 readingPlace)
    : needle_(Gen.GetSprite(cuff, "KVD_120621_V2UTool2Spike.png", hub, {.anchor = {0.5, 0.1}, .rotation = -120})),
      reading_(Gen.GetSprite(cuff->parent(), "KVD_120621_V2UTool2Text.png", readingPlace, {.scale = 0}))
{
    Gen.GetSprite(cuff, "KVD_120621_V2UTool2Round.png", hub);
}

void PressureGauge::flicker()
{
    // The two turns cancel out, so the needle is back at -120 for `settle`, which turns it by 120
    // to end at 0.
    needle_->run(rotateBy(0.5, 120), rotateBy(0.5, -120));
}

void PressureGauge::settle(Callback done)
{
    const auto showReading = [this] { reading_->run(scaleTo(0.5, 1.0), wait(0.25), scaleTo(0.5, 0)); };
    // The wait of 1.25 s is as long as the reading's show (0.5 + 0.25 + 0.5), so `done` comes once
    // it has shrunk away.
    needle_->run(rotateBy(1.0, 120), showReading, wait(1.25), std::move(done));
}

Action squeezePump(std::string_view restImage, std::string_view squeezedImage)
{
    return repeat(
        2, sequence(showImage(restImage), wait(0.25), showImage(squeezedImage), wait(0.25), showImage(restImage)));
}

Syringe::Syringe(Node* layer, float rotation)
    : sprite(Gen.GetSprite(layer, "KVD_120621_V2UTool3Up.png", ParkPos, {.rotation = rotation})),
      liquid_(Gen.GetSprite(sprite, "KVD_120621_V2UTool3Mid.png", {53, 58}, {.z = -1, .anchor = {0.5, 0.1}})),
      plunger_(Gen.GetSprite(sprite, "KVD_120621_V2UTool3Bck.png", {55, 168}, {.z = -1}))
{
}

void Syringe::inject()
{
    PlayLevelSound("KVD_120621_V2aoch.mp3");
    pushPlunger();
}

void Syringe::pushPlunger()
{
    PlayLevelSound("KVD_120621_V2Injection.mp3");
    // The liquid's anchor is near its bottom, so it shrinks downwards to 15% of its height while
    // the plunger follows.
    liquid_->run(scaleTo(1.0, {1.0, 0.15}));
    plunger_->run(moveBy(1.0, {0, -70}));
}

CreamTube::CreamTube(Node* layer)
    : sprite(Gen.GetSprite(layer, "KVD_120621_V2UTool7.png", ParkPos, {.rotation = -90})),
      drop_(Gen.GetSprite(sprite, "KVD_120621_V2UTool7Drop.png", {68, 384}, {.z = -1, .visible = false}))
{
}

void CreamTube::squeeze(Callback landed)
{
    drop_->run(show(), moveTo(0.5, {61, 409}), levelSound("KVD_120621_V2TubeCreamSFX.mp3"), std::move(landed), hide());
}

WaterBowl::WaterBowl(Node* layer)
    : sprite(Gen.GetSprite(layer, "KVD_120621_V2UTool6Bck.png")),
      water_(Gen.GetCentredSprite(sprite, "KVD_120621_V2UTool6Water1.png"))
{
    Gen.GetCentredSprite(sprite, "KVD_120621_V2UTool6Frnt.png");
}

void WaterBowl::pour()
{
    // Two pictures at 0.75 s each give the 1.5 s. The water then stays hidden on its last picture,
    // which is why `refill` must both show it and reset the image.
    water_->run(animate(0.75, {"KVD_120621_V2UTool6Water2.png", "KVD_120621_V2UTool6Water3.png"}), hide());
    Gen.PlayParAny(sprite, "KVD_120621_V2WaterPar.plist", {90, 120}, false, 1, 1.5, -90);
}

void WaterBowl::refill()
{
    water_->show();
    water_->setImage("KVD_120621_V2UTool6Water1.png");
}

} // namespace bw
