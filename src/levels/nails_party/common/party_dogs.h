// The four dogs, who have their makeover and then come to the party.
#pragma once

#include "engine/skeleton.h"

namespace bw::party {

/// Each dog is known by what the makeover does to it.
enum class Dog { MadeUp = 1, Pampered, Shaved, Styled };

// The slots that the makeover shows and hides.
inline constexpr std::string_view kEyeShadowSlots = "TQB_Eyeshadow_Use_%d";
inline constexpr std::string_view kEyelashSlots = "TQB_Eyelash_Use_%d";
inline constexpr std::string_view kMaskSlot = "TQB_Green_Mask";
inline constexpr std::string_view kCucumberSlots = "TQB_Cucumber_%d";
inline constexpr std::string_view kBeardSlot = "Beard_Hair";
inline constexpr std::string_view kLatherSlot = "TQB_From_10";
/// From the finished style, 1, to the untidiest.
inline constexpr std::string_view kHairSlots = "TQB_Hair_%d";
inline constexpr int kUntidyHair = 4;

/// Adds a dog that loops `animation`, with all of those slots hidden.
Skeleton* addDog(Node* parent, Dog dog, Vec2 position, float scale, std::string_view animation);

} // namespace bw::party
