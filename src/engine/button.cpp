/*
 * A sprite that calls back when a touch that began on it also ends on it. Inside a scroll view it
 * shares the touch with the list and gives up the tap if the list was dragged or is disabled by
 * then.
 */
#include "engine/button.h"

#include "engine/scroll_view.h"

namespace bw {

Button::Button(std::string_view file, std::function<void(Button&)> onTap) : Sprite(file), onTap_(std::move(onTap)) {}

TouchReply Button::onTouchBegan(const Touch& touch)
{
    if (!answers(touch))
        return TouchReply::Ignore;
    // A list has to see the touch too, in case it becomes a drag.
    return list() ? TouchReply::Claim : TouchReply::Swallow;
}

void Button::onTouchEnded(const Touch& touch)
{
    const ScrollView* inside = list();
    const bool listObjects = inside && (inside->dragged() || !inside->enabled());
    if (!touch.cancelled && !listObjects && answers(touch))
        onTap_(*this);
}

bool Button::answers(const Touch& touch) const
{
    return enabled_ && shown() && localBox().contains(fromWorld(touch.location));
}

const ScrollView* Button::list() const
{
    // Looked up at each touch, nearest ancestor first, so a button may be moved into or out of a
    // list.
    for (const Node* above = parent(); above; above = above->parent())
        if (const auto* view = dynamic_cast<const ScrollView*>(above))
            return view;
    return nullptr;
}

} // namespace bw
