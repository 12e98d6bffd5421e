/*
 * Plays newborn care from the examination to Next, following the hints in the order they come.
 */
#include "harness/playthrough.h"
#include "levels/newborn/newborn_care_steps.h"

namespace bw {
namespace {

void play(Player& child)
{
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_Med");

    newborn_care::examine(child);
    // Goes by the rash instead of a count: the slot stays at 1 until enough spots have cream, and
    // then the loop ends.
    while (puppy.slotAlpha("Res_1") == 1) {
        child.followHint(newborn_care::kTubeNozzle);
        child.snap("cream");
        child.wait(0.5);
    }
    child.rubAsHinted([&] { return puppy.slotAlpha("N_l") == 0; });
    child.followHint();
    child.watch(1.0, "injection");
    child.followHint();
    child.watch(0.3, "diaper");
    child.followHint();
    child.watch(0.95, "milk");
    child.pressNext();
}

const Playthrough kNewbornCare{"View5", "LoadingScreen", play};

} // namespace
} // namespace bw
