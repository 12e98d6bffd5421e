/*
 * Keeps the scene tree, turns each node's place into transforms, and passes actions and timers to
 * the engine's scheduler. Children stay sorted by z and then by arrival; drawing and touch both
 * rely on that order. An engine must exist whenever a node is made or destroyed.
 */
#include "engine/node.h"

#include "engine/engine.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace bw {
namespace {

int liveNodes = 0;

} // namespace

Node::Node() : id_(engine().nextNodeId())
{
    ++liveNodes;
}

Node::~Node()
{
    engine().scheduler.forget(*this);
    // Others may share a child and keep it longer than its parent, so its plain pointer must not
    // dangle.
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount()
{
    return liveNodes;
}

void Node::addChild(NodePtr child, int z)
{
    assert(child && !child->parent_);
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = ++arrivals_;
    // Goes in after all of equal z: adding z 0 to 0, 0, 1 puts it third.
    const auto above = std::ranges::upper_bound(children_, z, {}, &Node::z_);
    children_.insert(above, std::move(child));
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    stopEverything();
    // The parent's list may hold the last reference, so this one keeps the node alive until the
    // engine takes it over.
    const NodePtr self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    engine().keepUntilStepEnds(self);
}

void Node::stopEverything()
{
    engine().scheduler.forget(*this);
    for (const NodePtr& child : children_)
        child->stopEverything();
}

Node* Node::childWithTag(int tag) const
{
    // Looks at direct children only; of several with the same tag, the first in drawing order
    // wins.
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z)
{
    if (std::exchange(z_, z) != z && parent_)
        parent_->sortChildren();
}

void Node::bringToFront()
{
    assert(parent_);
    // The highest number so far puts it last among its equals; siblings of higher z still cover
    // it.
    arrival_ = ++parent_->arrivals_;
    parent_->sortChildren();
}

void Node::sortChildren()
{
    // This sort does not keep equals in order, so arrival has to settle ties.
    std::ranges::sort(children_, {}, [](const NodePtr& child) { return std::pair(child->z_, child->arrival_); });
}

bool Node::shown() const
{
    return visible_ && (!parent_ || parent_->shown());
}

void Node::setOpacity(int opacity)
{
    // Clamped before narrowing, or 256 would wrap round to 0.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const
{
    // A twirl of 60 degrees halves the width, and one past 90 mirrors the node.
    const float foreshortening = twirl_ == 0 ? 1 : std::cos(glm::radians(twirl_));
    // The anchor is a share of the size: 0.5, 0.5 on 100 by 40 puts the pivot at 50, 20.
    return placement(position_, rotation_, {scale_.x * foreshortening, scale_.y}, anchor_ * size_.extent());
}

Transform Node::toWorld() const
{
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::toWorld(Vec2 local) const
{
    return transformed(toWorld(), local);
}

Vec2 Node::fromWorld(TouchPoint world) const
{
    return untransformed(toWorld(), world);
}

Vec2 Node::convertFrom(const Node* space, Vec2 point) const
{
    if (space == this)
        return point;
    // A child's point needs one transform, with no way through the world and no inverse.
    if (space->parent_ == this)
        return transformed(space->toParent(), point);
    return fromWorld(space->toWorld(point));
}

Rect Node::box() const
{
    return hull(toParent(), localBox());
}

void Node::start(const Action& action)
{
    engine().scheduler.run(*this, action);
}

void Node::stopActions()
{
    engine().scheduler.stopActions(*this);
}

void Node::scheduleOnce(std::string_view name, Seconds delay, Callback callback)
{
    // Dropping the waiting request first is what makes this a replacement.
    unschedule(name);
    engine().scheduler.schedule(*this, name, delay, std::move(callback), {.count = 1});
}

void Node::scheduleAfter(Seconds delay, Callback callback)
{
    engine().scheduler.schedule(*this, {}, delay, std::move(callback), {.count = 1});
}

void Node::scheduleEvery(std::string_view name, Seconds interval, Callback callback, Repetition repetition)
{
    engine().scheduler.schedule(*this, name, interval, std::move(callback), repetition);
}

void Node::unschedule(std::string_view name)
{
    engine().scheduler.unschedule(*this, name);
}

bool Node::running() const
{
    // A stencil has no parent to ask, so it asks its clip. A node with neither is not running.
    const Node* above = parent_ ? parent_ : clip_;
    return above && above->running();
}

void Node::advance()
{
    for (const NodePtr& child : children_)
        child->advance();
}

void Node::render(Renderer& renderer, const Transform& parentToWorld) const
{
    // Hiding a node or scaling it to 0 on either axis skips its children too.
    if (visible_ && scale_.x != 0 && scale_.y != 0)
        renderContents(renderer, parentToWorld * toParent());
}

void Node::renderContents(Renderer& renderer, const Transform& toWorld) const
{
    // The iterator carries on past the painting: negative z first, then the node, then the rest.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->render(renderer, toWorld);
    // An opacity of 0 skips only the node's own picture; its children are still drawn.
    if (opacity_ > 0)
        paint(renderer, toWorld);
    for (; child != children_.end(); ++child)
        (*child)->render(renderer, toWorld);
}

} // namespace bw
