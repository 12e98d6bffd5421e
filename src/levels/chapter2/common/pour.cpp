/*
 * Strings the timed steps of a pour into one action, with the caller's callbacks on either side of
 * the flow.
 */
#include "levels/chapter2/common/pour.h"

#include "engine/particles.h"

namespace bw {
namespace {

Action startStream(const Pour& how)
{
    // `how` is copied, because this step runs after pour() has returned.
    return withNode([how](Node& vessel) {
        if (how.stream.empty())
            return;
        auto* stream = vessel.add<Particles>(how.stream);
        stream->setPosition(how.spout);
        stream->setRotation(-how.tilt); // Upright again, so that it falls straight down.
    });
}

} // namespace

Action pour(const Pour& how, Vec2 home, Action onFlow, Action onEmpty)
{
    return sequence(moveTo(0.5, how.from), rotateTo(0.3, how.tilt), startStream(how), std::move(onFlow),
                    wait(how.length), std::move(onEmpty), rotateTo(0.3, 0), moveTo(0.5, home));
}

} // namespace bw
