/*
 * Lets the child drag a hammer until its tip meets a small spot; the hammer then swings by itself,
 * and `struck` keeps it from being taken again. Let go sooner, it flies home and the hint is shown
 * again.
 */
#include "levels/nails_party/party_room/hammer.h"

#include "levels/nails_party/common/button_row.h"
#include "levels/nails_party/party_room/below_screen.h"

#include <utility>

namespace bw::party {
namespace {

constexpr Vec2 kTip{-119, 84};
constexpr Rect kStrikeSpot{405, 235, 2, 2};

} // namespace

Hammer::Hammer(SalonLevel& level, const Node* cake, Callback onBlow)
    : level(level), cake(cake), onBlow(std::move(onBlow)), homePos(belowScreen(441)),
      hammer(Gen.GetSprite(&level, "TQB_Hammer_2.png", homePos, {.z = 5, .anchor = {0.9, 0.2}})),
      TipProbe(Gen.GetSprite(&level, "CloseNormal.png", {538, 64}, {.z = 10, .visible = false}))
{
    hammer->setFlippedX(true);
}

void Hammer::touchBegan(Vec2 point)
{
    // One touch is offered to several things in the room, so an earlier one may already have begun
    // a drag with it.
    if (struck || level.carrying() || !hammer->contains(point))
        return;
    PlaySalonSound(kPickSound);
    level.busy = true;
    level.hints->HideHand();
    level.carry({.onMove = [this](Vec2 finger) { follow(finger); }, .onRelease = [this] { putBack(); }});
}

void Hammer::follow(Vec2 finger)
{
    hammer->setPosition(finger);
    TipProbe->setPosition(finger + kTip);
    if (!TipProbe->box().meets(kStrikeSpot))
        return;
    level.endDrag();
    struck = true;
    // A fixed place makes the swings look the same wherever the finger was.
    hammer->setPosition({506, 173});
    // Each swing takes 0.5 seconds, so the blows fall at 0.5, 1.0 and 1.5 seconds.
    hammer->run(repeat(3, sequence(rotateTo(0.25, 60), rotateTo(0.25, 0), onBlow)));
}

void Hammer::putBack()
{
    PlaySalonSound("return_tool.mp3");
    hammer->run(moveTo(0.5, homePos, backIn),
                [this] { level.hints->OneWayMove(homePos, cake->position(), {.delay = 0.5}); });
    level.touchmanage(0.5);
}

} // namespace bw::party
