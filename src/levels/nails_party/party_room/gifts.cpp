/*
 * Runs the gift step: a box rises, the child drags it to its spot, the next one rises, and once
 * all four are down they can be tapped open in any order. `placed` decides which half is running
 * and is also the index of the box in play, so boxes are placed strictly in array order. GiftCome
 * raises a box, take starts the drag, and the drag ends in setDown or putBack. setDown schedules
 * the next GiftCome, and the last open hands over to `onAllOpen`.
 */
#include "levels/nails_party/party_room/gifts.h"

#include "levels/nails_party/common/button_row.h"
#include "levels/nails_party/common/party_effects.h"
#include "levels/nails_party/party_room/below_screen.h"

#include <cmath>
#include <utility>

namespace bw::party {
namespace {

constexpr Vec2 kSpots[] = {{699, 46}, {163, 214}, {83, 56}, {615, 181}};
constexpr float kTrayX = 401;
// Added to the start below the screen, this gives the place where a box waits. GiftCome and the
// hint in showTheWay both use it, so they stay in step.
constexpr Vec2 kRise{0, 293};
constexpr Look kHidden{.z = 2, .visible = false};
/// A placed box that has been opened takes no more taps and gets no arrow; one still closed is at `OpReady`.
constexpr int kOpened = 254;

bool snaps(Vec2 box, Vec2 spot)
{
    // Tested on each axis separately, edge included. For the spot {699, 46}, a finger at {680, 60}
    // is off by 19 and 14 and snaps, while one at {678, 46} is off by 21 and does not.
    constexpr float kTolerance = 20;
    return std::abs(box.x - spot.x) <= kTolerance && std::abs(box.y - spot.y) <= kTolerance;
}

} // namespace

Gifts::Gifts(SalonLevel& level, Callback onAllOpen)
    : level(level), onAllOpen(std::move(onAllOpen)),
      giftShadow(Gen.GetSprite(&level, "Gift-Shadow.png", {3860, 227}, kHidden))
{
    // Kind by kind, so that every box is drawn over every spot.
    for (int k = 0; k < kGifts; ++k)
        gifts[k].giftThumb = Gen.GetSprite(&level, numbered("Box_Thumb_%d.png", k + 1), belowScreen(kTrayX), {.z = 2});
    const auto addAtSpots = [&](Sprite* Gift::*part, std::string_view images) {
        for (int k = 0; k < kGifts; ++k)
            gifts[k].*part = Gen.GetSprite(&level, numbered(images, k + 1), kSpots[k], kHidden);
    };
    addAtSpots(&Gift::giftSpot, "Gift-Shadow_%d.png");
    addAtSpots(&Gift::closedBox, "Close_Box_%d.png");
    // Added last, so that a gift is drawn over its own box.
    addAtSpots(&Gift::giftContent, "Gift_%d.png");
}

void Gifts::GiftCome()
{
    PlaySalonSound("Entry_SFX.mp3");
    // The move is relative, so it must run once per box. `placed` must still be below kGifts here,
    // which setDown checks before scheduling this.
    gifts[placed].giftThumb->run(moveBy(1.0, kRise, backInOut));
    if (placed == 0)
        level.scheduleAfter(0.5, [this] { showTheWay(); });
    level.touchmanage(1.0);
}

void Gifts::touchBegan(Vec2 point)
{
    // Until the last box is down, a touch can only take the box in play, and boxes already placed
    // stay shut.
    if (placed < kGifts) {
        if (Gift& next = gifts[placed]; next.giftState == State::Waiting && next.giftThumb->contains(point))
            take(next);
        return;
    }
    for (Gift& gift : gifts)
        if (gift.giftState == State::Placed && hits(gift.closedBox, point, OpReady))
            open(gift);
}

// Placing.

void Gifts::take(Gift& gift)
{
    PlaySalonSound(kPickSound);
    level.busy = true;
    level.hints->HideHand();
    gift.giftState = State::Carried;
    gift.giftThumb->hide();
    // The carried picture starts exactly where the waiting one stood, so the swap does not jump.
    gift.closedBox->setPosition(gift.giftThumb->position());
    gift.closedBox->show();
    gift.giftSpot->show();
    giftShadow->show();

    // Holding `gift` by reference is sound because it is an element of the member array, which
    // never moves or grows.
    const auto follow = [this, &gift](Vec2 finger) {
        gift.closedBox->setPosition(finger);
        if (snaps(finger, gift.giftSpot->position()))
            setDown(gift);
    };
    level.carry({.onMove = follow, .onRelease = [this, &gift] { putBack(gift); }});
}

void Gifts::setDown(Gift& gift)
{
    const Vec2 dropTarget = gift.giftSpot->position();
    level.endDrag();
    PlaySalonSound("bubble_pop.mp3");
    gift.giftState = State::Placed;
    gift.closedBox->run(jumpTo(0.5, dropTarget, 100));
    gift.giftSpot->hide();
    giftShadow->hide();
    level.hints->Particle("clean.plist", dropTarget, 0.5);
    // The third box makes this 3, so gifts[3] rises next; the fourth makes it 4 and falls through
    // to the arrows. The 0.7 seconds let the 0.5 second jump end first.
    if (++placed < kGifts)
        return level.scheduleAfter(0.7, [this] { GiftCome(); });
    level.ScreenshotGate();
    ArrowHand();
    level.touchmanage(0.7);
}

void Gifts::putBack(Gift& gift)
{
    PlaySalonSound("return_tool.mp3");
    gift.giftState = State::Waiting;
    gift.giftSpot->hide();
    giftShadow->hide();
    gift.closedBox->run(moveTo(0.5, gift.giftThumb->position(), backIn), hide(), [this, &gift] {
        gift.giftThumb->show();
        if (placed == 0)
            showTheWay();
    });
    level.touchmanage(0.5);
}

void Gifts::showTheWay() const
{
    level.hints->OneWayMove(belowScreen(kTrayX) + kRise, kSpots[0], {.delay = 0.5});
}

// Opening.

void Gifts::open(Gift& gift)
{
    giftSound.startOnce("giftopen.mp3");
    PlaySalonSound(kPickSound);
    level.busy = true;
    gift.giftState = State::Open;
    // Marked at once, so that the ArrowHand call 0.6 seconds later passes this box over.
    gift.closedBox->setOpacity(kOpened);
    gift.closedBox->run(together(squash(), jumpBy(0.6, {0, 0}, 5, 5)), [this, &gift] {
        giftSound.stop();
        level.hints->Appriciation();
        gift.giftContent->show();
    });
    level.scheduleAfter(0.4, [this, &gift] { GiftParticleMethod(gift); });
    // Arrows are numbered from 1 and boxes from 0. All are hidden here, and ArrowHand brings back
    // those of the boxes still closed.
    for (int hand = 1; hand <= kGifts; ++hand)
        level.hints->HideArrow2(hand);

    if (++opened == kGifts) {
        level.ScreenshotGate();
        return level.scheduleAfter(0, onAllOpen);
    }
    level.scheduleAfter(0.6, [this] { ArrowHand(); });
    level.touchmanage(0.6);
}

void Gifts::GiftParticleMethod(const Gift& gift)
{
    PlaySalonSound("magic-chime-01.mp3");
    addParticles(&level, "donebig.plist", gift.giftContent->position() - Vec2{0, 50}, 5);
}

void Gifts::ArrowHand() const
{
    for (int hand = 1; hand <= kGifts; ++hand)
        if (gifts[hand - 1].closedBox->opacity() == OpReady)
            hopHand(level.hints, hand, kSpots[hand - 1] + kHandAbove, 0.2);
}

} // namespace bw::party
