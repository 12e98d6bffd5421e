// A popup's dimmer would cost a screen's worth of pixels a picture. It is left out, and what lies under it is drawn in
// the colours that the dimmer would have turned it to.
#pragma once

#include "platform/render/draw_list.h"

namespace bw {

/// Folds each see-through colour over the whole screen that can be folded into what lies under it, and answers what
/// the screen then shows where nothing is drawn.
glm::vec3 foldVeils(Pieces& pieces);

} // namespace bw
