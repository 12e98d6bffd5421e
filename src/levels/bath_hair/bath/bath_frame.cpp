/*
 * Gives the activities of the bath their taps, hints, drags and common movements. Steps register
 * targets with awaitTap, and touchBegan runs the callback of the first one hit, after dropping all
 * targets and locking the level. The free functions build sprites and actions with fixed sounds
 * and timings that other steps count on.
 */
#include "levels/bath_hair/bath/bath_frame.h"

#include <algorithm>

namespace bw::bath {

BathFrame::BathFrame() : SalonLevel({.screenName = "Bath", .fullAdName = "PuppyBathViewFullAdCall"})
{
    setTag(1000);
    hints->setHandImage("BathView_Tev_Hand_Indication.png");
    // Taps are shown from above their targets.
    hints->arrowHand->setFlippedY(true);
    hints->arrowHand->setAnchor({0.5, 0.6});
}

void BathFrame::awaitTap(const Node* target, Callback onTap)
{
    targets_.push_back({target, std::move(onTap)});
}

void BathFrame::awaitButton(const Node* target, Callback onTap)
{
    awaitTap(target, [onTap = std::move(onTap)] {
        PlaySalonSound("button_touch.mp3");
        onTap();
    });
}

void BathFrame::touchBegan(Vec2 point)
{
    // Targets are tried in the order they were added, so the earlier one wins where two overlap. A
    // miss leaves them all waiting.
    const auto hit = std::ranges::find_if(targets_, [&](const Target& target) { return touches(target.node, point); });
    if (busy || hit == targets_.end())
        return;
    // The callback is moved out because clear destroys its target. Clearing has to come before the
    // call: the callback may await new targets, which would otherwise be lost.
    const Callback onTap = std::move(hit->onTap);
    targets_.clear();
    busy = true;
    hints->HideHand();
    hints->HideArrow1();
    onTap();
}

void BathFrame::showDrag(const DragHint& hint, Seconds delay)
{
    hints->OneWayMove(hint.from, hint.to, {.rotation = hint.rotation, .delay = delay});
}

void BathFrame::showTap(Vec2 above, Seconds delay, float scale)
{
    hints->Arrow1Indi(above, {.delay = delay, .scale = scale});
}

void BathFrame::hold(Node* thing, Callback onMove, Callback onRelease)
{
    const auto follow = [thing, onMove = std::move(onMove)](Vec2 finger) {
        // The thing is moved before onMove runs, so that onMove can test the new position. With
        // the finger at {300, 400} the thing is at {310, 410}.
        thing->setPosition(finger + kGrip);
        if (onMove)
            onMove();
    };
    carry({.onMove = follow, .onRelease = std::move(onRelease)});
}

Particles* BathFrame::addParticles(std::string_view file, Vec2 position, float scale)
{
    auto* particles = add<Particles>(file);
    particles->setPosition(position);
    particles->setScale(scale);
    return particles;
}

void BathFrame::splash(Vec2 position, float scale)
{
    PlaySalonSound("splash_on_water.mp3");
    addParticles("ZK_Water_Splash.plist", position, scale);
}

std::vector<Sprite*> addNumbered(Node* parent, std::string_view pattern, const std::vector<Vec2>& places,
                                 const Look& look)
{
    std::vector<Sprite*> sprites;
    sprites.reserve(places.size());
    // The number comes from the sprites made so far: the first place gets 1, the seventh 7. The
    // result keeps the order of the places.
    for (const Vec2 at : places)
        sprites.push_back(Gen.GetSprite(parent, numbered(pattern, static_cast<int>(sprites.size()) + 1), at, look));
    return sprites;
}

Sprite* addDoneButton(Node* parent)
{
    return Gen.GetSprite(parent, "done_buttonbathn.png", {695, 1295});
}

Action springTo(Vec2 place)
{
    return withSound("panel_come.mp3", moveTo(0.5, place, elasticOut));
}

Action doneButtonCome()
{
    return springTo({695, 815});
}

Action hopAndTwirl()
{
    // 720 degrees are two full turns and the jump has no offset, so the button ends as it began.
    return withSound("woosh-03.mp3", together(twirlBy(0.5, 720), jumpBy(0.5, {0, 0}, 100)));
}

Action flyBack(Vec2 home, Easing easing)
{
    return withSound("tool_back_to_place.mp3", moveTo(0.5, home, easing));
}

Action hopInto(Vec2 place)
{
    return withSound("bubble_pop.mp3", jumpTo(1.0, place, 50));
}

Action openView()
{
    return withSound("pop_up_open.mp3", scaleTo(0.5, 1));
}

Action closeView()
{
    return withSound("close_popup.mp3", scaleTo(1.0, 0));
}

} // namespace bw::bath
