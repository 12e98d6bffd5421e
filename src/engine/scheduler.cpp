/*
 * Steps actions and timers and keeps, on each node, a count of its live ones. Ending an entry only
 * marks it and lowers that count; the entry stays in its vector until sweep, so the indices and
 * references that step holds outlast callbacks that start or stop others. sweep must therefore not
 * run within step.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace bw {
namespace {

/// Takes the ended entries out before destroying them: a callback may own a node, whose end comes back here.
template <class Entry, class HasEnded>
void discard(std::vector<std::unique_ptr<Entry>>& entries, HasEnded hasEnded)
{
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries)
        if (hasEnded(*entry))
            ended.push_back(std::move(entry));
    // The nulls left by the moves go first; the ended entries are destroyed on return, so a node
    // that ends then scans a vector without nulls.
    std::erase(entries, nullptr);
}

} // namespace

void Scheduler::run(Node& node, const Action& action)
{
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{{node}, action.makeRunner()}));
    ++node.runningActions_;
}

void Scheduler::stopActions(Node& node)
{
    // The size is read afresh and entries are indexed, since an interrupt may add to the vector.
    // The node's count ends the scan early.
    for (std::size_t i = 0; i < actions_.size() && node.runningActions_ > 0; ++i) {
        RunningAction& action = *actions_[i];
        if (action.run.stopped || &action.run.node != &node)
            continue;
        end(action);
        // An action that stops itself is still inside its runner's advance; its interrupt waits
        // until that call has returned.
        if (&action != advancing_)
            action.runner->interrupt();
    }
}

void Scheduler::schedule(Node& node, std::string_view name, Seconds interval, Callback callback, Repetition repetition)
{
    // A live timer of this name takes the new interval and callback but keeps its remaining time
    // and calls left, and repetition is ignored.
    if (Timer* started = find(node, name)) {
        started->interval = toTicks(interval);
        started->callback = std::move(callback);
    } else if (repetition.count > 0) {
        const Ticks first = toTicks(repetition.delay > 0 ? repetition.delay : interval);
        timers_.push_back(std::make_unique<Timer>(
            Timer{node, std::string(name), toTicks(interval), first, repetition.count, std::move(callback)}));
        ++node.waitingTimers_;
    }
}

void Scheduler::unschedule(Node& node, std::string_view name)
{
    if (Timer* timer = find(node, name))
        end(*timer);
}

void Scheduler::forget(Node& node)
{
    stopActions(node);
    for (std::size_t i = 0; i < timers_.size() && node.waitingTimers_ > 0; ++i)
        if (timers_[i]->callsLeft > 0 && &timers_[i]->node == &node)
            end(*timers_[i]);
}

void Scheduler::step()
{
    // Both counts are taken before anything runs, so a timer started by an action also waits for
    // the next step.
    const std::size_t actionCount = actions_.size();
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < actionCount; ++i)
        advance(*actions_[i]);
    for (std::size_t i = 0; i < timerCount; ++i)
        advance(*timers_[i]);
}

void Scheduler::sweep()
{
    discard(actions_, [](const RunningAction& action) { return action.run.stopped; });
    discard(timers_, [](const Timer& timer) { return timer.callsLeft == 0; });
}

void Scheduler::advance(RunningAction& action)
{
    if (action.run.stopped || !action.run.node.running())
        return;
    advancing_ = &action;
    const bool finished = action.runner->advance(action.run, kTicksPerStep).has_value();
    advancing_ = nullptr;
    if (action.run.stopped)
        action.runner->interrupt();
    else if (finished)
        end(action);
}

void Scheduler::advance(Timer& timer)
{
    if (timer.callsLeft == 0 || !timer.node.running())
        return;
    timer.remaining -= kTicksPerStep;
    while (timer.callsLeft > 0 && timer.remaining <= 0) {
        // The overrun carries over, which keeps the average rate: with -2 ticks remaining and an
        // interval of 5, the next call is due in 3. An interval shorter than a step can call
        // several times here, while zero calls once a step.
        timer.remaining = timer.interval > 0 ? timer.remaining + timer.interval : kTicksPerStep;
        // The last call ends the timer before the callback runs, so the callback can schedule the
        // same name anew.
        if (timer.callsLeft == 1)
            end(timer);
        else if (timer.callsLeft != kEndless)
            --timer.callsLeft;
        const Callback callback = timer.callback; // It may replace itself.
        callback();
    }
}

void Scheduler::end(RunningAction& action)
{
    action.run.stopped = true;
    --action.run.node.runningActions_;
}

void Scheduler::end(Timer& timer)
{
    timer.callsLeft = 0;
    --timer.node.waitingTimers_;
}

Scheduler::Timer* Scheduler::find(const Node& node, std::string_view name) const
{
    const auto found = std::ranges::find_if(timers_, [&](const auto& timer) {
        return timer->callsLeft > 0 && &timer->node == &node && !name.empty() && timer->name == name;
    });
    return found == timers_.end() ? nullptr : found->get();
}

} // namespace bw
