// Turns the time on the wall into fixed steps, whatever the display's rate.
#pragma once

#include "engine/clock.h"

#include <algorithm>
#include <chrono>

namespace bw {

class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point start = Clock::now()) : next_(start) {}

    /// A slow frame is caught up with a few steps; a long stall is dropped.
    int stepsDue(Clock::time_point now)
    {
        constexpr int kMostSteps = 5;
        // Waking a hair early for a display that runs at our own rate must not cost a step.
        const auto due = static_cast<int>((now - next_ + kStep / 8 + kStep) / kStep);
        if (due > kMostSteps) {
            next_ = now + kStep;
            return kMostSteps;
        }
        next_ += kStep * std::max(due, 0);
        return std::max(due, 0);
    }

    Clock::time_point nextStep() const { return next_; }

private:
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / kStepsPerSecond;

    Clock::time_point next_;
};

} // namespace bw
