// Where the boxes of each round stand, and which of them hide the bone.
#pragma once

#include "engine/geometry.h"

#include <array>
#include <string_view>

namespace bw::find_the_bone {

inline constexpr std::array<float, 5> kColumnX{173, 286, 398, 512, 623};
inline constexpr std::array<float, 4> kRowY{412, 300, 188, 75};

inline constexpr char kNoBox = ' ';
inline constexpr char kBoxOverBone = 'B';

struct Round {
    std::array<std::string_view, kRowY.size()> plan; ///< A letter for each box, which count in reading order.
    std::string_view boneImage;
    Vec2 boneAt{};
};

inline constexpr Round kFirstRound{
    .plan = {"ooooo", //
             "oooBB", //
             "ooBBB", //
             "ooooo"},
    .boneImage = "KVD_120621_Mini2Bone1.png",
    .boneAt = {494, 238},
};

inline constexpr Round kSecondRound{
    .plan = {" ooo ", //
             "BBooo", //
             "BBooo", //
             " Boo "},
    .boneImage = "KVD_120621_Mini2Bone2.png",
    .boneAt = {223, 200},
};

} // namespace bw::find_the_bone
