/*
 * Dresses the puppy in six complete outfits, one tap per category and round, and then presses
 * Next. Since each tap brings on a category's next garment, round three must end with the third
 * garment of all six.
 */
#include "harness/playthrough.h"
#include "levels/newborn/button_list_steps.h"

namespace bw {
namespace {

void play(Player& child)
{
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_dress_up");
    child.watch(2.0, "nothing on");
    for (int outfit = 1; outfit <= 6; ++outfit) {
        int category = 0;
        for (const char* slots : {"D_%d", "P_%d", "Su_%d", "C_%d", "Sho_%d", "S_%d"}) {
            // The counter runs in step with the slot patterns, and the neckwear comes last because
            // it needs a top.
            child.tap(categoryButton(child, ++category));
            child.wait(0.6);
            child.expect(puppy.slotAlpha(numbered(slots, outfit)) == 1, numbered(slots, outfit) + " to be on");
            if (outfit == 1)
                child.snap("one more garment");
        }
        child.watch(0.8, numbered("outfit %d", outfit));
    }
    child.pressNext();
}

const Playthrough kDressUp{"View6", "LoadingScreen", play};

} // namespace
} // namespace bw
