// The small habits that every scene shares.
#pragma once

#include "engine/scene.h"

namespace bw {

/// Where a node waits, far out of sight.
inline constexpr Vec2 ParkPos{100000, 100000};
/// The middle of the design space, where backgrounds stand.
inline constexpr Vec2 kCentre{384, 512};

/// Buttons, tools and targets keep their state in their opacity, in steps too small to see.
enum OpacityState : int {
    OpReady = 255,   ///< Idle.
    OpArmed = 254,   ///< What the hint points at; also a button whose tap is being handled.
    OpUsed = 253,    ///< Picked up, or done.
    OpRearmed = 252, ///< Armed for a later use.
    OpReused = 251,  ///< Taken in that later use.
};

/// Whether the point, in the space of the node's parent, is on the node while that is in the given state.
bool hits(const Node* node, Vec2 point, int state);

/// An action that puts its node in a state.
Action become(int state);
/// The sound and bounce of a button, which then takes no tap until it is ready again.
void press(Node* button);

/// The dip and spring of a pressed button: 0.7 s.
Action PressBounce();
/// The endless hop of a button that wants to be noticed.
Action AttentionLoop();
/// Scales to one size and then the other for ever, taking `each` for either.
Action pulse(Seconds each, float first, float second);
/// Turns to each angle in order for ever, taking `each` for every turn.
Action rock(Seconds each, std::initializer_list<float> angles);
/// Grows from nothing with a little overshoot, and shrinks back: 0.5 s each.
Action popIn(float scale = 1);
Action popOut();
/// Slides in with a little overshoot, and out after a little run-up: 0.5 s each.
Action slideIn(Vec2 offset);
Action slideOut(Vec2 offset);
/// Flies a carried tool back in 0.5 s and parks it.
Action FlyHome(Vec2 home);

/// On a tall screen, squeezes the layer so that it shows more of the scene, and sets the layout offsets.
void ApplyI5Squeeze(Layer* layer, int toolOffset = 120, int buttonOffset = 120);
/// Fits a squeezed layer under the host's top banner, once that has a height.
void getBannerHeight(Layer* layer);
/// Tries that now and every second from now on. So the layer always runs an action.
void StartBannerRefresh(Layer* layer);

} // namespace bw
