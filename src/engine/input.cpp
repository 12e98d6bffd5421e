/*
 * Queues events as they arrive and hands them out in deliver. A press asks the nodes under the
 * finger, topmost first, and those that claim it are remembered; moves and the release go to these
 * alone. They are held weakly, so a node that dies during the touch is passed over.
 */
#include "engine/input.h"

#include <utility>

namespace bw {
namespace {

/// Topmost first, and children before their parent.
void collectListeners(const NodePtr& node, Vec2 point, std::vector<NodePtr>& listeners)
{
    // A refusal shuts out the children too.
    if (!node->admitsTouch(point))
        return;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child)
        collectListeners(*child, point, listeners);
    listeners.push_back(node);
}

} // namespace

void Input::fingerDown(TouchPoint point, std::int64_t finger)
{
    // A second finger is ignored until the first lifts or is cancelled.
    if (finger_)
        return;
    finger_ = finger;
    queue_.push_back({Kind::Down, point});
}

void Input::fingerMoved(TouchPoint point, std::int64_t finger)
{
    if (finger_ != finger)
        return;
    // Rubbing counts moves, so a fast mouse must not make more of them than a slow screen.
    if (!queue_.empty() && queue_.back().kind == Kind::Move)
        queue_.pop_back();
    queue_.push_back({Kind::Move, point});
}

void Input::fingerUp(TouchPoint point, std::int64_t finger)
{
    if (finger_ != finger)
        return;
    finger_.reset();
    queue_.push_back({Kind::Up, point});
}

void Input::cancelTouch()
{
    // With no finger held, its remaining moves and its lift are dropped.
    finger_.reset();
    queue_.push_back({Kind::Cancel});
}

void Input::backKey()
{
    queue_.push_back({Kind::Back});
}

void Input::deliver(const SceneStack& scenes, Size screen)
{
    bool moved = false;
    // The queue is emptied first, so whatever a handler queues waits for the next call.
    for (const Event& event : std::exchange(queue_, {})) {
        // Worked out anew for each event, as a handler may have begun a scene change or blocked
        // input.
        const bool listening = scenes.top() && !scenes.changing() && !blocked_;
        switch (event.kind) {
        case Kind::Down:
            if (listening && Rect::of(screen).contains(Vec2(event.point)))
                begin(*scenes.top(), event.point);
            break;
        case Kind::Move:
            // Only one move is passed on per call. The flag is tested last, so that a move ignored
            // for another reason does not use it up.
            if (listening && event.point != location_ && !std::exchange(moved, true))
                move(event.point);
            break;
        case Kind::Up:
            // Delivered even when not listening, but as cancelled, so that claimants can let go.
            end(event.point, !listening);
            break;
        case Kind::Cancel:
            end(location_, true);
            break;
        case Kind::Back:
            if (listening)
                scenes.top()->layer().onBackKey();
            break;
        }
    }
}

void Input::sceneIsChanging()
{
    end(location_, true);
    blocked_ = false;
}

void Input::begin(Scene& scene, TouchPoint point)
{
    location_ = point;
    std::vector<NodePtr> listeners;
    collectListeners(scene.shared_from_this(), Vec2(point), listeners);
    // The list shares ownership, so a handler may remove any of these nodes.
    for (const NodePtr& listener : listeners) {
        const TouchReply reply = listener->onTouchBegan({point, point});
        if (reply != TouchReply::Ignore)
            claimants_.push_back(listener);
        if (reply == TouchReply::Swallow)
            break;
    }
}

void Input::move(TouchPoint point)
{
    const Touch touch{point, std::exchange(location_, point)};
    // A removed node may still be alive until the step ends, but it is no longer running and hears
    // nothing.
    for (const auto& claimant : claimants_)
        if (const NodePtr node = claimant.lock(); node && node->running())
            node->onTouchMoved(touch);
}

void Input::end(TouchPoint point, bool cancelled)
{
    const Touch touch{point, location_, cancelled};
    // Taking the claimants out first means that a second end finds nobody to tell.
    for (const auto& claimant : std::exchange(claimants_, {}))
        if (const NodePtr node = claimant.lock(); node && node->running())
            node->onTouchEnded(touch);
}

} // namespace bw
