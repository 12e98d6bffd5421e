/*
 * Adds the dress-up puppy and sets the alpha of its six kinds of garment slots to 0, which leaves
 * it bare.
 */
#include "levels/newborn/common/undressed_puppy.h"

namespace bw {

Skeleton* addUndressedPuppy(Node* parent, Vec2 position, std::string_view animation, const Look& look)
{
    Skeleton* puppy = Gen.GetSkeleton(parent, "KVD_20419_puppy_dress_up", position, animation, look);
    for (const char* slots : {"C_%d", "D_%d", "P_%d", "S_%d", "Sho_%d", "Su_%d"})
        puppy->setSlotsAlpha(slots, 1, kGarmentsOfAKind, 0);
    return puppy;
}

} // namespace bw
