// Advances every action and timer, in the order in which they were started. The game reaches it through Node.
#pragma once

#include "engine/node.h"

#include <string>

namespace bw {

class Scheduler {
public:
    void run(Node& node, const Action& action);
    void stopActions(Node& node);

    /// A timer without a name cannot be found again, and so stacks with others.
    void schedule(Node& node, std::string_view name, Seconds interval, Callback callback, Repetition repetition);
    void unschedule(Node& node, std::string_view name);

    /// Stops the node's actions and timers.
    void forget(Node& node);

    /// One step of the actions and then the timers. What they start takes its first step next time.
    void step();
    /// Lets go of what has ended.
    void sweep();

private:
    struct RunningAction {
        Run run;
        RunnerPtr runner;
    };

    struct Timer {
        Node& node;
        std::string name;
        Ticks interval = 0;
        Ticks remaining = 0;
        std::uint32_t callsLeft = 0;
        Callback callback;
    };

    void advance(RunningAction& action);
    static void advance(Timer& timer);
    static void end(RunningAction& action);
    static void end(Timer& timer);
    Timer* find(const Node& node, std::string_view name) const;

    // Callbacks add entries while others are being advanced, so entries must not move.
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    const RunningAction* advancing_ = nullptr;
};

} // namespace bw
