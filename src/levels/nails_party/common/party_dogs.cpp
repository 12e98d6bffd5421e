/*
 * Builds a dog's skeleton and clears the makeover's slots, so that a scene need only show those it
 * wants.
 */
#include "levels/nails_party/common/party_dogs.h"

#include "engine/text.h"
#include "levels/nails_party/common/button_row.h"
#include "toolkit/generator.h"

namespace bw::party {

Skeleton* addDog(Node* parent, Dog dog, Vec2 position, float scale, std::string_view animation)
{
    // The enum's values are the numbers in the skeleton names: Dog::Shaved is 3 and loads
    // "TQM_dog_1_3".
    Skeleton* skeleton =
        Gen.GetSkeleton(parent, numbered("TQM_dog_1_%d", static_cast<int>(dog)), position, animation, {.scale = scale});
    skeleton->setSlotsAlpha(kEyeShadowSlots, 1, kChoices, 0);
    skeleton->setSlotsAlpha(kEyelashSlots, 1, kChoices, 0);
    skeleton->setSlotsAlpha(kCucumberSlots, 1, 2, 0);
    skeleton->setSlotsAlpha(kHairSlots, 1, kUntidyHair, 0);
    for (const std::string_view slot : {kMaskSlot, kBeardSlot, kLatherSlot})
        Gen.HideSlot(skeleton, slot);
    return skeleton;
}

} // namespace bw::party
