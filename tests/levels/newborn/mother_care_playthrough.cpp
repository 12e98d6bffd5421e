/*
 * Plays the mother's care from the first heartbeat to Next, following each hint and watching for
 * as long as the treatment takes. The two rubs have no fixed length and end on what they change: a
 * slot of the mother fading out, the puppy becoming fully opaque.
 */
#include "harness/playthrough.h"

namespace bw {
namespace {

void play(Player& child)
{
    const Skeleton& mother = child.skeleton("KVD_20419_mom_clinic");
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_Med");
    const auto treat = [&child](Vec2 tip, Seconds takes, std::string_view caption) {
        child.followHint(tip);
        child.watch(takes, caption);
    };

    treat({0, 111}, 2.4, "her heartbeat");
    // No hint is followed here, since the puppy's heartbeat comes by itself after the mother's.
    child.watch(3.7, "the puppy's heartbeat");
    treat({-174, 15}, 0.5, "cuff on");
    treat({0, 0}, 0.4, "first pump");
    treat({0, 0}, 1.6, "second pump");
    treat({0, 0}, 1.2, "injection");
    child.rubAsHinted([&] { return mother.slotAlpha("D_1") == 0; });
    treat({0, 0}, 1.8, "cold pack");
    treat({0, 0}, 1.2, "drinking");
    treat({-193, 0}, 0.9, "cream");
    child.rubAsHinted([&] { return puppy.opacity() == 255; }, {7, 102});
    child.watch(0.3, "the puppy on the screen");
    treat({0, 0}, 0.3, "tablet");
    treat({0, 0}, 1.9, "drinking again");
    treat({0, 0}, 1.0, "music");
    child.pressNext();
}

const Playthrough kMotherCare{"View2", "LoadingScreen", play};

} // namespace
} // namespace bw
