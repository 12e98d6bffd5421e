/*
 * Sets up the bedroom under a dark overlay, with the placed comforts and the running clock hidden,
 * and makes its two changes: lighting the lamp and swapping in the clock that goes.
 */
#include "levels/chapter2/waking/room.h"

#include "engine/text.h"
#include "state/game_state.h"

namespace bw::waking {

Room::Room(Node* layer)
    : background(Gen.GetSprite(layer, "WQF_250520_V1_BG.png", kCentre)),
      lamp(Gen.GetSprite(layer, "WQF_250520_V1_Lamp.png", {688, 818})),
      puppy(Gen.GetSkeleton(layer, numbered("WQF_250520_Sleep_Dog_%d", game.CHARNO), {270, 466}, "Sleep")),
      roomClock(Gen.GetSprite(layer, "WQF_250520_V1_BClock.png", {548, 154})),
      runningClock(Gen.GetSprite(layer, "WQF_250520_V1_TClock.png", {696, 448}, {.visible = false})),
      secondHand(Gen.GetSprite(runningClock, "WQF_250520_V1_TClockSec.png", {69, 85}, {.anchor = {0.504, 0.458}})),
      minuteHand(Gen.GetSprite(runningClock, "WQF_250520_V1_TClockMin.png", {69, 85}, {.anchor = {0.5, 0.464}}))
{
    // Added after both hands, so the dot covers their pivots.
    Gen.GetSprite(runningClock, "WQF_250520_V1_TClockDot.png", {68, 89});

    // The teddy sits behind the bone.
    placedTools[1] = Gen.GetSprite(layer, "WQF_250520_V1_UseTool2.png", {211, 562}, {.visible = false});
    placedTools[0] = Gen.GetSprite(layer, "WQF_250520_V1_UseTool1.png", {188, 484}, {.visible = false});
    placedTools[2] = Gen.GetSprite(layer, "WQF_250520_V1_UseTool3.png", {411, 525}, {.visible = false});
    // The blanket rises and sinks by 5 in a cycle of 1.6 seconds, which already runs while it is
    // hidden.
    placedTools[2]->run(forever(moveBy(0.8, {0, 5}), moveBy(0.8, {0, -5})));

    // Created last, so that it darkens everything else in the room.
    darkOverlay = Gen.GetSprite(layer, "BlackBg.png", kCentre);
}

void Room::lightLamp() const
{
    lamp->setImage("WQF_250520_V1_Lamp1.png");
    puppy->loop("Idle_eb");
    darkOverlay->run(fadeOut(0.5));
}

void Room::startClock() const
{
    roomClock->hide();
    runningClock->show();
    // A full turn takes 1.8 seconds here and 3.6 for the minute hand, so this one goes round twice
    // as fast.
    secondHand->run(forever(rotateBy(1.8, 360)));
    minuteHand->run(forever(rotateBy(3.6, 360)));
}

} // namespace bw::waking
