// The muddy puppy in its tub, and the drops of water that the shower will leave on it.
#pragma once

#include "toolkit/generator.h"

#include <vector>

namespace bw::washing {

// The puppy's slots that the washing shows and hides.
inline constexpr std::string_view kShampooBlob = "drop-2";
inline constexpr std::string_view kFaceLather = "Face-bubble";
inline constexpr std::string_view kBodyLather = "BodyBUbble";

struct Bathroom {
    explicit Bathroom(Node* layer);

    Sprite* background;
    Skeleton* puppy = nullptr;
    /// Where one is visible, the puppy is wet.
    std::vector<Sprite*> drops;
};

} // namespace bw::washing
