// Telling pictures read back apart.
#pragma once

#include "platform/bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace bw {

/// The largest difference in any channel of any pixel of two pictures of the same size.
inline int unlike(const Bitmap& a, const Bitmap& b)
{
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue, &Pixel::alpha})
            most = std::max(most, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
    return most;
}

} // namespace bw
