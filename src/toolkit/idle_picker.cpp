/*
 * Queues random idle animations on a character, from a timer that the character itself keeps.
 */
#include "toolkit/idle_picker.h"

#include "engine/engine.h"

namespace bw {

IdlePicker::IdlePicker(Skeleton* character, std::vector<std::string_view> animations, Callback beforeEach)
    : character_(character), idleAnimations_(std::move(animations)), beforeEach_(std::move(beforeEach))
{
}

void IdlePicker::start(Seconds interval)
{
    character_->scheduleEvery("randAnim", interval, [this] { randAnim(); });
}

void IdlePicker::stop()
{
    character_->unschedule("randAnim");
}

void IdlePicker::randAnim()
{
    if (beforeEach_)
        beforeEach_();
    // randomInt includes both ends, hence the size minus one; the list must hold at least one
    // animation.
    character_->queueLoop(idleAnimations_[engine().randomInt(0, static_cast<int>(idleAnimations_.size()) - 1)]);
}

} // namespace bw
