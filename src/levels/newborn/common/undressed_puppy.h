// The dress-up puppy, who also appears in the level list and in the mini games' popups. Its skeleton wears its
// whole wardrobe at once, a slot for each garment, until they are hidden.
#pragma once

#include "toolkit/generator.h"

namespace bw {

inline constexpr int kGarmentsOfAKind = 6;

/// The puppy with nothing on, looping that animation.
Skeleton* addUndressedPuppy(Node* parent, Vec2 position, std::string_view animation, const Look& look = {});

} // namespace bw
