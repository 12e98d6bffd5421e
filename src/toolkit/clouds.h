// The sky of the home screen and of the play garden.
#pragma once

#include "engine/node.h"

namespace bw {

/// Five clouds that drift across the top of the scene for ever.
void addDriftingClouds(Node* layer, std::string_view image);

/// Shrinks a little and grows again for ever, at a pace drawn once, so that neighbours do not keep time.
Action unevenPulse(float shortest, float longest);

} // namespace bw
