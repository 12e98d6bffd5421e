// Actions are plain values that describe something a node does over time. They can be kept, copied and
// composed; running one makes a fresh Runner, which holds all the state.
//
//     tray->run(wait(0.2), moveBy(0.5, {900, 0}, backIn), [this] { showNextTool(); });
#pragma once

#include "engine/clock.h"
#include "engine/easing.h"
#include "engine/geometry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class Node;

/// One run of an action on a node.
struct Run {
    Node& node;
    bool stopped = false; ///< Set when a callback stops the very run that it is part of.
};

class Runner {
public:
    virtual ~Runner() = default;

    /// Uses up to `time`. Answers what is left of it once the action has ended, else nothing.
    virtual std::optional<Ticks> advance(Run& run, Ticks time) = 0;
    /// The action is cut short. Its node may already be gone.
    virtual void interrupt() {}
};

using RunnerPtr = std::unique_ptr<Runner>;

/// The base of actions with a fixed length, the game's own included.
class TimedRunner : public Runner {
public:
    explicit TimedRunner(Seconds length, Easing easing = linear) : length_(toTicks(length)), easing_(easing) {}

    std::optional<Ticks> advance(Run& run, Ticks time) final;
    void interrupt() final;

protected:
    virtual void start(Node& /*node*/) {}
    /// `progress` is eased, and exactly 1 in the last call.
    virtual void update(Node& /*node*/, float /*progress*/) {}
    /// Follows every start, whether the action ended or was cut short.
    virtual void stop() {}

private:
    Ticks length_;
    Easing easing_;
    Ticks elapsed_ = 0;
    bool running_ = false;
};

class Action {
public:
    using Factory = std::function<RunnerPtr()>;

    /// Any callback is an action that takes no time.
    template <std::invocable Callback>
    Action(Callback callback) // NOLINT(google-explicit-constructor)
        : Action(calling(std::move(callback)))
    {
    }

    /// The action whose every run is a `RunnerType` made from these arguments.
    template <std::derived_from<Runner> RunnerType, class... Arguments>
    static Action of(Arguments... arguments)
    {
        return {Factory([=]() -> RunnerPtr { return std::make_unique<RunnerType>(arguments...); }), {}};
    }

    RunnerPtr makeRunner() const { return (*factory_)(); }

private:
    struct FromFactory {};
    Action(Factory factory, FromFactory);
    static Action calling(std::function<void()> callback);

    std::shared_ptr<const Factory> factory_;
};

template <class T>
concept ActionLike = std::convertible_to<T, Action>;

// Composition.

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> members);
Action repeat(std::uint32_t count, Action body);
Action atSpeed(double factor, Action action);

Action sequence(ActionLike auto... steps)
{
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}

Action together(ActionLike auto... members)
{
    return together(std::vector<Action>{Action(std::move(members))...});
}

Action forever(ActionLike auto... steps)
{
    return repeat(kEndless, sequence(std::move(steps)...));
}

// Actions that take no time.

/// Calls back with the node that runs the action.
Action withNode(std::function<void(Node&)> callback);
Action place(Vec2 position);
Action show();
Action hide();
/// For sprites: takes another picture by file.
Action showImage(std::string_view file);

// Actions over time. Each takes its start value when it starts and ends exactly on its target.

Action wait(Seconds length);

/// Takes over from an earlier move to a point, which still keeps its time.
Action moveTo(Seconds length, Vec2 target, Easing easing = linear);
Action jumpTo(Seconds length, Vec2 target, float height, int jumps = 1, Easing easing = linear);
/// Adds to whatever else changes the position.
Action moveBy(Seconds length, Vec2 offset, Easing easing = linear);
Action jumpBy(Seconds length, Vec2 offset, float height, int jumps = 1, Easing easing = linear);

Action scaleTo(Seconds length, float scale, Easing easing = linear);
Action scaleTo(Seconds length, Vec2 scale, Easing easing = linear);

/// Turns the shorter way round.
Action rotateTo(Seconds length, float degrees, Easing easing = linear);
Action rotateBy(Seconds length, float degrees, Easing easing = linear);
/// Turns about the vertical axis, like a coin.
Action twirlBy(Seconds length, float degrees);

Action fadeTo(Seconds length, std::uint8_t opacity);
Action fadeIn(Seconds length);
Action fadeOut(Seconds length);

/// For progress bars.
Action fillTo(Seconds length, float percent);
/// For sprites: shows each file for `perFrame` and keeps the last.
Action animate(Seconds perFrame, const std::vector<std::string>& files);

} // namespace bw
