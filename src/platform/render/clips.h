// Closing a clip: one to an upright rectangle needs no stencil, and a nested one clears its bit only where it drew.
#pragma once

#include "platform/render/draw_list.h"

namespace bw {

/// Ends the clip of this depth, the innermost, whose stencil and what it holds are the last of `pieces`.
void closeClip(Pieces& pieces, int depth, const PixelGrid& grid);

} // namespace bw
