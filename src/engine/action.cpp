// How actions run and compose. The ones that change a node are in node_actions.cpp.
#include "engine/action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace bw {
namespace {

using ActionList = std::shared_ptr<const std::vector<Action>>;

// Puts the list behind a shared pointer to const, so that copies of an action and their runners
// use one list in place of copying it.
ActionList share(std::vector<Action> actions)
{
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

// Calls back and hands on the whole of its time. The callback is shared by every run of the
// action, so state kept inside it carries over from one run to the next.
class Call final : public Runner {
public:
    using Callback = std::shared_ptr<const std::function<void(Node&)>>;

    explicit Call(Callback callback) : callback_(std::move(callback)) {}

    std::optional<Ticks> advance(Run& run, Ticks time) override
    {
        (*callback_)(run.node);
        return time;
    }

private:
    Callback callback_;
};

/// Runs its steps in order, `rounds` times over, handing left-over time from each to the next.
class Chain final : public Runner {
public:
    Chain(ActionList steps, std::uint32_t rounds) : steps_(std::move(steps)), roundsLeft_(rounds) {}

    // With steps of 200 and 500 ticks, an advance of 300 ends the first, which leaves 100, and the
    // second uses those in the same call. No time is lost between steps or rounds. With no rounds
    // to run, all the time is left.
    std::optional<Ticks> advance(Run& run, Ticks time) override
    {
        while (roundsLeft_ > 0) {
            // Must be read before finishRound() changes both fields. A round resumed from an
            // earlier call may end without using time now and still have a length, so only one
            // begun here can prove to have none.
            const bool wholeRound = next_ == 0 && !current_;
            const std::optional<Ticks> left = finishRound(run, time);
            if (!left)
                return std::nullopt;
            if (roundsLeft_ != kEndless)
                --roundsLeft_;
            else if (wholeRound && *left == time)
                return std::nullopt; // An endless round of no length runs once a step.
            time = *left;
        }
        return time;
    }

    void interrupt() override
    {
        if (current_)
            current_->interrupt();
    }

private:
    std::optional<Ticks> finishRound(Run& run, Ticks time)
    {
        while (current_ || next_ < steps_->size()) {
            // Each step gets a fresh runner when its turn comes, in every round, so nothing
            // carries over from the round before.
            if (!current_)
                current_ = (*steps_)[next_++].makeRunner();
            const std::optional<Ticks> left = current_->advance(run, time);
            // A step may have ended in a callback that stopped this run; the next step must then
            // not begin.
            if (!left || run.stopped)
                return std::nullopt;
            current_.reset();
            time = *left;
        }
        next_ = 0;
        return time;
    }

    ActionList steps_;
    std::uint32_t roundsLeft_;
    std::size_t next_ = 0;
    RunnerPtr current_;
};

// Runs its members side by side and ends with the last of them. If members of 100 and 250 ticks
// get 300, they leave 200 and 50, and the group leaves the lesser, 50. An empty group ends at once
// with all its time left.
class Group final : public Runner {
public:
    explicit Group(const ActionList& members)
    {
        for (const Action& member : *members)
            running_.push_back(member.makeRunner());
    }

    std::optional<Ticks> advance(Run& run, Ticks time) override
    {
        Ticks leastLeft = time;
        for (RunnerPtr& member : running_) {
            if (run.stopped)
                break;
            if (const std::optional<Ticks> left = member->advance(run, time)) {
                leastLeft = std::min(leastLeft, *left);
                member.reset();
            }
        }
        // Ended members are only reset inside the loop, as erasing there would disturb it. They
        // must be gone afterwards, because advance() and interrupt() use each entry without a null
        // test.
        std::erase(running_, nullptr);
        return running_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

    void interrupt() override
    {
        for (const RunnerPtr& member : running_)
            member->interrupt();
    }

private:
    std::vector<RunnerPtr> running_;
};

// Gives the inner action scaled time and scales back what it leaves. At factor 2, 100 ticks become
// 200; if the inner action leaves 60 of those, 30 are left here.
class Speed final : public Runner {
public:
    Speed(double factor, const Action& action) : factor_(factor), inner_(action.makeRunner()) {}

    std::optional<Ticks> advance(Run& run, Ticks time) override
    {
        const std::optional<Ticks> left = inner_->advance(run, scaled(time, factor_));
        return left ? std::optional(scaled(*left, 1 / factor_)) : std::nullopt;
    }

    void interrupt() override { inner_->interrupt(); }

private:
    static Ticks scaled(Ticks time, double factor) { return std::llround(static_cast<double>(time) * factor); }

    double factor_;
    RunnerPtr inner_;
};

} // namespace

// start() waits for the first advance, so an action late in a sequence sees the node as it is by
// then. With a length of 500, two advances of 300 give a progress of 0.6 before easing, then 1
// with 100 ticks left.
std::optional<Ticks> TimedRunner::advance(Run& run, Ticks time)
{
    if (!running_) {
        running_ = true;
        start(run.node);
    }
    elapsed_ += time;
    if (elapsed_ < length_) {
        update(run.node, easing_(static_cast<float>(elapsed_) / static_cast<float>(length_)));
        return std::nullopt;
    }
    // Passes 1 itself, not an eased value, so rounding or the easing cannot miss the target. A
    // length of zero comes straight here and never reaches the division.
    update(run.node, 1);
    interrupt();
    return elapsed_ - length_;
}

void TimedRunner::interrupt()
{
    // Clearing the flag as it is read gives one stop() for each start(), and none if the action
    // never started or has already ended.
    if (std::exchange(running_, false))
        stop();
}

// The tag is needed because a Factory can itself be called without arguments, and so would also
// fit the constructor that takes a callback.
Action::Action(Factory factory, FromFactory) : factory_(std::make_shared<const Factory>(std::move(factory))) {}

Action Action::calling(std::function<void()> callback)
{
    return withNode([callback = std::move(callback)](Node&) { callback(); });
}

Action withNode(std::function<void(Node&)> callback)
{
    return Action::of<Call>(std::make_shared<const std::function<void(Node&)>>(std::move(callback)));
}

// A single step is returned as it is, without a Chain around it.
Action sequence(std::vector<Action> steps)
{
    return steps.size() == 1 ? steps.front() : Action::of<Chain>(share(std::move(steps)), 1U);
}

Action together(std::vector<Action> members)
{
    return Action::of<Group>(share(std::move(members)));
}

// A Chain of one step: a count of 0 ends at once, and kEndless is never counted down.
Action repeat(std::uint32_t count, Action body)
{
    return Action::of<Chain>(share({std::move(body)}), count);
}

Action atSpeed(double factor, Action action)
{
    // The factor is also divided by, to scale left-over time back.
    assert(factor > 0);
    return Action::of<Speed>(factor, std::move(action));
}

Action wait(Seconds length)
{
    return Action::of<TimedRunner>(length);
}

} // namespace bw
