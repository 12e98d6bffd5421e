/*
 * Opens the popup and accepts a single answer: either button sends the popup away and ends in
 * onGone_, while the large one also calls onApplyToAll_ at once.
 */
#include "levels/nails_party/nail_salon/apply_question.h"

#include <utility>

namespace bw::nails {

ApplyQuestion::ApplyQuestion(Salon& salon, Callback onApplyToAll, Callback onGone)
    : salon_(salon), onApplyToAll_(std::move(onApplyToAll)), onGone_(std::move(onGone))
{
}

void ApplyQuestion::ask()
{
    Apply_All_Popup->run(popupOpening());
    awaitsAnswer_ = true;
}

void ApplyQuestion::touchBegan(Vec2 point)
{
    if (!awaitsAnswer_)
        return;
    // The close button first, since it lies on a corner of the other.
    if (salon_.touches(Apply_Close_Button, point)) {
        Apply_Close_Button->run(bounce());
        answer(sequence(wait(0.4), popupShutting()));
    } else if (salon_.touches(Apply_All_Button, point)) {
        answer(popupShutting(0.26));
        onApplyToAll_();
    }
}

void ApplyQuestion::answer(const Action& leaving)
{
    // Cleared before the popup starts to leave, so a second tap during its exit can neither answer
    // again nor call onGone_ twice.
    awaitsAnswer_ = false;
    PlaySalonSound(kClickSound);
    Apply_All_Popup->run(leaving, onGone_);
}

} // namespace bw::nails
