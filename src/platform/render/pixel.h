// A pixel of a picture, premultiplied by its alpha.
#pragma once

#include <cstdint>

namespace bw {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

} // namespace bw
