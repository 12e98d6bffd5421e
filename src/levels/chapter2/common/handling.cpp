/*
 * Wraps the level's hints, flights and bursts into the small steps from which taps, drags and
 * carrying sequences are put together.
 */
#include "levels/chapter2/common/handling.h"

namespace bw {

void armTap(LevelFrame& level, Node* item, int state)
{
    item->setOpacity(state);
    Gen.SetScaleInstruction(&level, level.placeOf(item));
}

void armDrag(LevelFrame& level, Node* item, Vec2 to, int state)
{
    item->setOpacity(state);
    Gen.SetMoveInstruction(&level, level.placeOf(item), to);
}

Action flyTo(const LevelFrame& level, Node* hidden)
{
    // The place is read when the action is built, not when it runs, so `hidden` must already stand
    // there.
    return sequence(FlyHome(level.placeOf(hidden)), [hidden] { hidden->show(); });
}

Action somersault(Vec2 landing, float height, float degrees)
{
    return together(jumpTo(0.5, landing, height), rotateBy(0.5, degrees));
}

Action burstAt(LevelFrame& level, Vec2 position)
{
    return [&level, position] { level.burst(position); };
}

} // namespace bw
