/*
 * Turns finger movement into an offset along one axis, from 0 at the start to range() at the
 * finish, and places the content by it. In each step a held finger comes first, then a timed
 * scroll, then gliding. Movement goes through setOffset, which clamps unless bouncing and then
 * calls onScroll_.
 */
#include "engine/scroll_view.h"

#include "engine/ports/renderer.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr float kTapSlack = 24; // Small fingers wobble.
constexpr float kGlideFriction = 0.94F;
constexpr float kEdgeFriction = 0.6F;
constexpr float kSpringBack = 0.18F;
constexpr float kRestingSpeed = 0.2F;

} // namespace

ScrollView::ScrollView(Axis axis, Size viewSize, Size contentSize) : axis_(axis), content_(add<Node>())
{
    setSize(viewSize);
    // Content no smaller than the view keeps range() from going negative, as std::clamp needs its
    // lower bound not above its upper.
    content_->setSize({std::max(viewSize.width, contentSize.width), std::max(viewSize.height, contentSize.height)});
    setOffset(0);
}

void ScrollView::jumpTo(End end)
{
    scroll_.reset();
    speed_ = 0;
    setOffset(end == End::Start ? 0 : range());
}

void ScrollView::scrollTo(End end, Seconds length)
{
    speed_ = 0;
    scroll_ = Scroll{.from = offset_, .to = end == End::Start ? 0 : range(), .length = toTicks(length)};
}

float ScrollView::percent() const
{
    return range() > 0 ? offset_ / range() * 100 : 0;
}

void ScrollView::advance()
{
    if (grip_)
        speed_ *= kEdgeFriction; // A finger that rests before it lifts throws nothing.
    else if (scroll_)
        advanceScroll();
    else
        glide();
    Node::advance();
}

void ScrollView::advanceScroll()
{
    scroll_->elapsed += kTicksPerStep;
    // A length of zero finishes here on the first step, before the division below.
    if (scroll_->elapsed >= scroll_->length) {
        setOffset(scroll_->to);
        scroll_.reset();
        return;
    }
    const float left = 1 - static_cast<float>(scroll_->elapsed) / static_cast<float>(scroll_->length);
    // The distance left shrinks with the fifth power: from 0 to 100, half the time leaves 0.5^5 of
    // the way, so the offset is already 96.875.
    setOffset(scroll_->to + (scroll_->from - scroll_->to) * std::pow(left, 5.0F));
}

void ScrollView::glide()
{
    const float beyond = overshoot();
    speed_ *= beyond == 0 ? kGlideFriction : kEdgeFriction;
    if (std::abs(speed_) < kRestingSpeed)
        speed_ = 0;
    // Beyond an edge, each step takes back a share: an overshoot of 50 with no speed loses 9 and
    // becomes 41. Under 1 it is taken back whole, so that the offset comes to rest.
    const float pullBack = std::abs(beyond) < 1 ? beyond : beyond * kSpringBack;
    if (speed_ != 0 || beyond != 0)
        setOffset(offset_ + speed_ - pullBack);
}

bool ScrollView::admitsTouch(Vec2 world) const
{
    return enabled_ && shown() && localBox().contains(fromWorld(world));
}

TouchReply ScrollView::onTouchBegan(const Touch& touch)
{
    grip_ = fromWorld(touch.location);
    dragged_ = false;
    speed_ = 0;
    scroll_.reset();
    return TouchReply::Swallow;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (!enabled_ || !grip_)
        return;
    const Vec2 point = fromWorld(touch.location);
    // Once past the slack the touch stays a drag, even if the finger returns to where it began.
    dragged_ = dragged_ || std::abs(along(point - *grip_)) > kTapSlack;
    if (!dragged_)
        return;
    const float moved = along(point - fromWorld(touch.previous));
    // The next advance under the grip multiplies by kEdgeFriction, so dividing first restores the
    // finger's pace: a move of 6 is stored as 10 and becomes 6 again.
    speed_ = moved / kEdgeFriction;
    // Past an edge the content follows at half the finger's movement.
    setOffset(offset_ + (overshoot() == 0 ? moved : moved / 2));
}

void ScrollView::onTouchEnded(const Touch& /*touch*/)
{
    grip_.reset();
}

void ScrollView::renderContents(Renderer& renderer, const Transform& toWorld) const
{
    renderer.beginStencil(false);
    // The view's box is the stencil, so it must be drawn before the clipped pass that draws the
    // children.
    renderer.draw({.transform = toWorld, .area = localBox()});
    renderer.beginClipped();
    Node::renderContents(renderer, toWorld);
    renderer.endClipped();
}

float ScrollView::range() const
{
    const Vec2 spare = content_->size().extent() - size().extent();
    return axis_ == Axis::Vertical ? spare.y : spare.x;
}

float ScrollView::overshoot() const
{
    return offset_ - std::clamp(offset_, 0.0F, range());
}

float ScrollView::along(Vec2 movement) const
{
    // Dragging up or to the left reveals what lies nearer the finish, hence the minus for x.
    return axis_ == Axis::Vertical ? movement.y : -movement.x;
}

void ScrollView::setOffset(float offset)
{
    offset_ = bouncing_ ? offset : std::clamp(offset, 0.0F, range());
    // A vertical strip starts at its top: with a range of 200, offset 0 puts it at y -200 and
    // offset 200 at y 0.
    content_->setPosition(axis_ == Axis::Vertical ? Vec2{0, offset_ - range()} : Vec2{-offset_, 0});
    if (onScroll_)
        onScroll_();
}

} // namespace bw
