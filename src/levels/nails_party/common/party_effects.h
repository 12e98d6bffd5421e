// Small things that the party's scenes and the nail salon show.
#pragma once

#include "toolkit/hand_indication.h"

namespace bw::party {

/// How far above its target an upside-down hand stands, so that its fingertip is on it.
inline constexpr Vec2 kHandAbove{0, 110};

/// Hops hand `index`, upside down, at that very point.
void hopHand(Hand_Indication* hints, int index, Vec2 position, Seconds delay = 0);

Particles* addParticles(Node* parent, std::string_view file, Vec2 position, int z);

/// Quivers like a jelly for 0.6 s.
Action squash();

} // namespace bw::party
