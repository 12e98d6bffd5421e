// The actions that change a node.
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

#include <cmath>

namespace bw {
namespace {

/// Exact at both ends, and goes beyond them for the easings that overshoot.
template <class Value>
Value between(Value from, Value to, float progress)
{
    // In floats, from + (to - from) can miss `to` by a rounding error, so progress 1 hands back
    // `to` itself.
    return progress == 1 ? to : from + (to - from) * progress;
}

// `end` is a point in the parent for MoveTo but an offset from the start for MoveBy.
struct Path {
    Vec2 end{};
    float jumpHeight = 0;
    int jumps = 0;

    Vec2 lift(float progress) const
    {
        // Each jump is a parabola that peaks at phase 0.5. With 2 jumps, progress 0.75 gives phase
        // 0.5 and the full jumpHeight, and progress 1 gives phase 0, back on the ground. Zero
        // jumps keep the phase at 0, so a plain move has no lift.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0F);
        return {0, jumpHeight * 4 * phase * (1 - phase)};
    }
};

// Sets an absolute position on each update, worked out from where the node stood at the start. It
// shares the node's travel() record with MoveBy, so that both kinds can run on one node at once.
class MoveTo final : public TimedRunner {
public:
    MoveTo(Seconds length, Path path, Easing easing) : TimedRunner(length, easing), path_(path) {}

private:
    void start(Node& node) override
    {
        from_ = node.position();
        driftAtStart_ = node.travel().drift;
        // Takes a number for this move. When another MoveTo starts on the node the count moves on,
        // and the older move no longer writes, so two targets never fight.
        turn_ = ++node.travel().movesToAPoint;
    }

    void update(Node& node, float progress) override
    {
        if (turn_ != node.travel().movesToAPoint)
            return;
        // Whatever MoveBy actions have added since the start goes on top. If they moved the node
        // by 10 meanwhile, this move ends 10 beyond path_.end.
        const Vec2 drift = node.travel().drift - driftAtStart_;
        node.setPosition(between(from_, path_.end, progress) + path_.lift(progress) + drift);
    }

    Path path_;
    Vec2 from_{};
    glm::dvec2 driftAtStart_{};
    unsigned turn_ = 0;
};

class MoveBy final : public TimedRunner {
public:
    MoveBy(Seconds length, Path path, Easing easing) : TimedRunner(length, easing), path_(path) {}

private:
    void start(Node& node) override { base_ = written_ = node.position(); }

    // A position other than written_ means that something else moved the node. With base 100 and
    // offset 30 it wrote 130; found at 150, the base becomes 120, and an offset of 40 then gives
    // 160.
    void update(Node& node, float progress) override
    {
        // Moving the base, rather than adding up small steps, keeps an undisturbed move exact.
        if (node.position() != written_)
            base_ = node.position() - offset_;
        const Vec2 offset = path_.end * progress + path_.lift(progress);
        // Only the change since the last update is added, so the steps sum to the whole offset,
        // lift included. A MoveTo on the same node reads this sum.
        node.travel().drift += glm::dvec2(offset) - glm::dvec2(offset_);
        offset_ = offset;
        written_ = base_ + offset;
        node.setPosition(written_);
    }

    Path path_;
    Vec2 base_{};
    Vec2 offset_{};
    Vec2 written_{};
};

template <class Value>
struct Span {
    Value from;
    Value to;
};

/// Moves one property over the span that `measure` finds when the action starts.
template <class Measure, class Write>
Action tween(Seconds length, Easing easing, Measure measure, Write write)
{
    class Tween final : public TimedRunner {
    public:
        Tween(Seconds time, Easing curve, Measure measurer, Write writer)
            : TimedRunner(time, curve), measure_(measurer), write_(writer)
        {
        }

    private:
        // Measured at the start rather than when the action is made, so the tween sets out from
        // the value that the node has by then.
        void start(Node& node) override { span_ = measure_(node); }
        void update(Node& node, float progress) override { write_(node, between(span_.from, span_.to, progress)); }

        Measure measure_;
        Write write_;
        std::invoke_result_t<Measure, Node&> span_{};
    };
    return Action::of<Tween>(length, easing, measure, write);
}

void writeRotation(Node& node, float degrees)
{
    node.setRotation(degrees);
}

// Adds or takes off one full turn when the way is longer than half a turn. From 350 to 10 the
// difference is -340, so the span is 350 to 370. The next call's fmod brings 370 back to 10.
Span<float> shorterTurn(float current, float target)
{
    const float from = std::fmod(current, 360.0F);
    if (target - from > 180)
        return {from, target - 360};
    if (target - from < -180)
        return {from, target + 360};
    return {from, target};
}

} // namespace

Action place(Vec2 position)
{
    return withNode([position](Node& node) { node.setPosition(position); });
}

Action show()
{
    return withNode(&Node::show);
}

Action hide()
{
    return withNode(&Node::hide);
}

// The node must be a Sprite, or the reference cast throws std::bad_cast when the action runs.
Action showImage(std::string_view file)
{
    // Holding the picture from now on spares a loop from loading it anew each round.
    return withNode(
        [picture = engine().assets.image(file)](Node& node) { dynamic_cast<Sprite&>(node).setImage(picture); });
}

Action moveTo(Seconds length, Vec2 target, Easing easing)
{
    return Action::of<MoveTo>(length, Path{target}, easing);
}

Action jumpTo(Seconds length, Vec2 target, float height, int jumps, Easing easing)
{
    return Action::of<MoveTo>(length, Path{target, height, jumps}, easing);
}

Action moveBy(Seconds length, Vec2 offset, Easing easing)
{
    return Action::of<MoveBy>(length, Path{offset}, easing);
}

// The arcs enter the drift too, so a moveTo running alongside hops with them.
Action jumpBy(Seconds length, Vec2 offset, float height, int jumps, Easing easing)
{
    return Action::of<MoveBy>(length, Path{offset, height, jumps}, easing);
}

Action scaleTo(Seconds length, float scale, Easing easing)
{
    return scaleTo(length, Vec2{scale, scale}, easing);
}

Action scaleTo(Seconds length, Vec2 scale, Easing easing)
{
    return tween(
        length, easing,
        [scale](Node& node) {
            return Span<Vec2>{node.scale(), scale};
        },
        [](Node& node, Vec2 value) { node.setScale(value); });
}

Action rotateTo(Seconds length, float degrees, Easing easing)
{
    return tween(
        length, easing, [degrees](Node& node) { return shorterTurn(node.rotation(), degrees); }, writeRotation);
}

// Unlike rotateTo it keeps the full angle: 720 makes two whole turns.
Action rotateBy(Seconds length, float degrees, Easing easing)
{
    return tween(
        length, easing,
        [degrees](Node& node) {
            return Span<float>{node.rotation(), node.rotation() + degrees};
        },
        writeRotation);
}

Action twirlBy(Seconds length, float degrees)
{
    return tween(
        length, linear,
        [degrees](Node& node) {
            return Span<float>{node.twirl(), node.twirl() + degrees};
        },
        [](Node& node, float value) { node.setTwirl(value); });
}

Action fadeTo(Seconds length, std::uint8_t opacity)
{
    // The span is in floats, so slow fades keep their fractions between updates; only the written
    // value is truncated, 127.5 to 127.
    return tween(
        length, linear,
        [opacity](Node& node) {
            return Span<float>{static_cast<float>(node.opacity()), static_cast<float>(opacity)};
        },
        [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); });
}

Action fadeIn(Seconds length)
{
    return fadeTo(length, 255);
}

Action fadeOut(Seconds length)
{
    return fadeTo(length, 0);
}

// The node must be a ProgressBar. setPercent clamps, so filling from 0 to 150 is full after two
// thirds of the time.
Action fillTo(Seconds length, float percent)
{
    return tween(
        length, linear,
        [percent](Node& node) {
            return Span<float>{dynamic_cast<ProgressBar&>(node).percent(), percent};
        },
        [](Node& node, float value) { dynamic_cast<ProgressBar&>(node).setPercent(value); });
}

// Every picture is fetched here, before the first one shows. The last has its wait as well, so in
// a loop it stays as long as the others.
Action animate(Seconds perFrame, const std::vector<std::string>& files)
{
    std::vector<Action> steps;
    for (const std::string& file : files) {
        steps.push_back(showImage(file));
        steps.push_back(wait(perFrame));
    }
    return sequence(std::move(steps));
}

} // namespace bw
