// Turns the time on the wall into fixed steps, whatever the display's rate.
#pragma once

#include "engine/clock.h"

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace bw {

class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point start = Clock::now()) : next_(start), last_(start) {}

    /// A slow frame is caught up with a few steps; a long stall is dropped. A clock that steps back, or leaps
    /// further than any stall, starts afresh.
    int stepsDue(Clock::time_point now)
    {
        constexpr int kMostSteps = 5;
        if (after(last_, now) < Clock::duration::zero() || after(next_, now) > kLongestStall)
            next_ = now;
        last_ = now;
        // Waking a hair early for a display that runs at our own rate must not cost a step.
        const auto due = static_cast<int>((after(next_, now) + kStep / 8 + kStep) / kStep);
        if (due > kMostSteps) {
            next_ = later(now, kStep);
            return kMostSteps;
        }
        next_ = later(next_, kStep * std::max(due, 0));
        return std::max(due, 0);
    }

    Clock::time_point nextStep() const { return next_; }

private:
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / kStepsPerSecond;
    static constexpr Clock::duration kLongestStall = std::chrono::hours(1);

    // A host's clock may start anywhere and run past its end, as a Java one does, so time is counted round it.
    using Count = std::make_unsigned_t<Clock::rep>;

    /// How long after `from` `to` is.
    static Clock::duration after(Clock::time_point from, Clock::time_point to)
    {
        return Clock::duration(static_cast<Clock::rep>(static_cast<Count>(to.time_since_epoch().count()) -
                                                       static_cast<Count>(from.time_since_epoch().count())));
    }

    static Clock::time_point later(Clock::time_point from, Clock::duration by)
    {
        return Clock::time_point(Clock::duration(static_cast<Clock::rep>(
            static_cast<Count>(from.time_since_epoch().count()) + static_cast<Count>(by.count()))));
    }

    Clock::time_point next_;
    Clock::time_point last_; ///< The latest time asked about.
};

} // namespace bw
