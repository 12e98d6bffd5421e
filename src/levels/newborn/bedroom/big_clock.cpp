/*
 * Shows a close-up of the clock, lets the child drag each hand to its mark, then shrinks it away.
 * A hand's opacity is its state: OpReady while it can be turned, OpUsed before the close-up has
 * opened and again once it is set.
 */
#include "levels/newborn/bedroom/big_clock.h"

#include "levels/newborn/bedroom/room.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace bw::bedroom {

BigClock::BigClock(Level& level, Callback onSet) : level_(level), onSet_(std::move(onSet)), closeUp_(level.add<Layer>())
{
    closeUp_->setScale(0);
    Gen.GetSprite(closeUp_, "KVD_120621_V1ClockLine.png", kCentre);
    Gen.GetSprite(closeUp_, "KVD_120621_V1ClockB.png", kCentre);
    minute_ = addHand({375, 449}, -90, {379, 553}, 1.0, kMinuteAngle);
    hour_ = addHand({378, 449}, 90, {376, 331}, 1.5, kHourAngle);
    Gen.GetSprite(closeUp_, "KVD_120621_V1ClockDot.png", {375, 448});
}

BigClock::Hand BigClock::addHand(Vec2 pivot, float rotation, Vec2 mark, float markHeight, float bedtime)
{
    // The mark hangs on the level and not on the close-up, so the scaling of the close-up does not
    // touch it.
    const Hand hand{addClockHand(closeUp_, pivot, rotation), Gen.GetHitBox(&level_, mark), bedtime};
    hand.sprite->setOpacity(OpUsed);
    hand.mark->setScale({0.5, markHeight});
    return hand;
}

void BigClock::open()
{
    closeUp_->run(popIn(), [this] {
        minute_.sprite->setOpacity(OpReady);
        hour_.sprite->setOpacity(OpReady);
        level_.armAfter(0.3, Stage::SetClock);
    });
}

void BigClock::touch(Vec2 point)
{
    if (hits(minute_.sprite, point, OpReady))
        grab(minute_);
    else if (hits(hour_.sprite, point, OpReady))
        grab(hour_);
}

void BigClock::grab(const Hand& hand)
{
    level_.busy = true;
    PlayUiSound(kTapSound);
    turnToFinger(hand);
    // The hand is copied into the callbacks, but it holds only pointers and an angle, so every
    // copy acts on the same sprite.
    level_.carry({.onMove = [this, hand](Vec2) { turnToFinger(hand); }, .onRelease = [this, hand] { letGo(hand); }});
}

void BigClock::turnToFinger(const Hand& hand)
{
    const Vec2 way = level_.touchPoint() - closeUp_->toWorld(hand.sprite->position());
    // atan2 counts anticlockwise from the right, the sprite clockwise from upright. A finger
    // straight above gives 90 - 90 = 0, the minute hand's bedtime; one straight below gives 90 +
    // 90 = 180, the hour hand's.
    hand.sprite->setRotation(90 - glm::degrees(std::atan2(way.y, way.x)));
}

void BigClock::letGo(const Hand& hand)
{
    turnToFinger(hand);
    if (hand.sprite->meets(hand.mark)) {
        // Set before the check below, so that the second hand to arrive closes the clock in this
        // same call.
        hand.sprite->setOpacity(OpUsed);
        hand.sprite->run(rotateTo(0.5, hand.bedtime));
        level_.burst(hand.mark->position());
    }
    if (minute_.isSet() && hour_.isSet())
        close();
    else
        level_.armAfter(0.8, Stage::SetClock);
}

void BigClock::close()
{
    // The wait covers the last hand's half-second turn to its exact angle. `onSet_` does not wait
    // for any of this.
    closeUp_->run(wait(0.5), uiSound("ZoomOut1.mp3"), scaleTo(0.5, 0));
    onSet_();
}

} // namespace bw::bedroom
