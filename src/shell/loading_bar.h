// The loading bar, with the word beneath it and three dots that come one by one.
#pragma once

#include "engine/progress_bar.h"

namespace bw {

/// The bar stands at height `y`; `firstDotX` is where the dots begin.
ProgressBar* addLoadingBar(Node* layer, float y, float firstDotX);

} // namespace bw
