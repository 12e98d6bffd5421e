// What all instances of a skeleton share: bones, slots, pictures and animations.
// docs/assets.md describes the files.
#pragma once

#include "engine/clock.h"
#include "engine/ports/renderer.h"

#include <array>
#include <map>
#include <vector>

namespace bw {

struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions; ///< In pixels from the top left.
};

struct SkeletonData {
    /// What an animation can change about a bone, in the order of `Pose`.
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, ChannelCount };
    using Pose = std::array<float, ChannelCount>;
    static constexpr Pose kAtRest{0, 0, 0, 1, 1};
    static constexpr int kNone = -1;

    struct Bone {
        int parent = kNone; ///< Always an earlier bone.
        Vec2 position{};
    };

    struct Attachment {
        Rect area;   ///< In the bone's space.
        Rect source; ///< In fractions of the page.
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = kNone;
    };

    /// Keys spread evenly over the animation.
    struct Curve {
        int bone = 0;
        Channel channel = X;
        std::vector<float> keys;
    };

    struct Swap {
        int slot = 0;
        Ticks time = 0;
        int attachment = kNone;
    };

    struct Animation {
        std::string name;
        Ticks length = 1;
        std::vector<Curve> curves;
        std::vector<Swap> swaps; ///< In the order of time for each slot.
    };

    TexturePtr page; ///< Null in the stand-in for a skeleton that did not load.
    std::vector<Bone> bones;
    std::vector<Attachment> attachments;
    std::vector<Slot> slots; ///< Back to front.
    std::vector<Animation> animations;
};

/// Both throw std::exception, with the reason, for a damaged file.
Atlas parseAtlas(const std::string& text);
SkeletonData parseSkeleton(const std::string& text, const Atlas& atlas, TexturePtr page);

} // namespace bw
