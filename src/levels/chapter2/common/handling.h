// How the chapter's levels offer a thing to the child, let it be carried to its target, and go on.
//
//     egg->hide();
//     deliver(level, {.carried = CarrySprite, .target = pan, .use = crackEgg(), .goBack = flyTo(level, egg)});
#pragma once

#include "levels/chapter2/common/chapter_level.h"

namespace bw {

/// Both arm the item and start the hint on it, wherever in the level it stands.
void armTap(LevelFrame& level, Node* item, int state = OpArmed);
void armDrag(LevelFrame& level, Node* item, Vec2 to, int state = OpArmed);

/// A drag that is over as soon as it reaches its target.
struct Delivery {
    Node* carried = nullptr;
    const Node* target = nullptr;
    bool anyPartCounts = false; ///< The whole picture may meet the target, and not only the finger.
    Action use;                 ///< Runs on what is carried, once it is there.
    Action goBack;              ///< Runs on it instead if the finger lifts before. The stage is then armed again.
};

template <class Stage>
void deliver(Staged<Stage, ChapterLevel>& level, const Delivery& delivery)
{
    const auto moved = [&level, delivery](Vec2 /*point*/) {
        const Node* probe = delivery.anyPartCounts ? delivery.carried : level.TipProbe;
        if (!probe->meets(delivery.target))
            return;
        level.endDrag();
        delivery.carried->run(delivery.use);
    };
    const auto letGoEarly = [&level, delivery] {
        delivery.carried->run(delivery.goBack);
        level.rearm();
    };
    level.carry({.carried = delivery.carried, .onMove = moved, .onRelease = letGoEarly});
}

// Steps for a carried thing's sequence.

/// A stand-in flies to a hidden thing, which then shows in its place: 0.5 s.
Action flyTo(const LevelFrame& level, Node* hidden);
/// A bottle's cap leaps and spins: 0.5 s.
Action somersault(Vec2 landing, float height, float degrees);
/// The burst for a finished step.
Action burstAt(LevelFrame& level, Vec2 position);

/// Ends the stage. The next one is armed after the delay.
template <class Stage>
Action nextStage(Staged<Stage, ChapterLevel>& level, Seconds delay)
{
    return [&level, delay] { level.armAfter(delay, following(level.stage)); };
}

} // namespace bw
