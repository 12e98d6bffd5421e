// The puppy. It is two skeletons that take turns: one on the floor, and one between the layers of the tub.
#pragma once

#include "engine/skeleton.h"

namespace bw::bath {

inline constexpr int kPuppyTrack = 0;

enum class Mood { Calm, Happy };

/// Idling, in its clothes.
Skeleton* addPuppy(Node* parent, Vec2 position, float scale);
void undress(Skeleton* puppy);
/// Barks, and from now on idles in that mood.
void puppyposechange(Skeleton* puppy, Mood mood);
/// Into or out of the tub, in 1 s. The other skeleton takes over where it lands.
void leap(Skeleton* from, Skeleton* to);

} // namespace bw::bath
