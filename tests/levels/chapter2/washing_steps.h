// The steps of the puppy's bath, which its playthrough and its tests share.
#pragma once

#include "harness/player.h"

#include <algorithm>

namespace bw::washing_steps {

inline constexpr std::string_view kPuppy = "WQF_250520_p_1_bath";
inline constexpr std::string_view kDrop = "WQF_250520_V2_WaterDrop.png";
inline constexpr Vec2 kFace{532, 642};
inline constexpr Vec2 kBody{365, 463};
/// From the finger to where the shower's water lands.
inline constexpr Vec2 kSpray{-111, 21};

/// A pipe on the way from the tap to the tank, and the taps that put it right.
struct Turn {
    Vec2 pipe;
    int taps;
};

// A tap turns a pipe by 90 degrees and these four must end at 360: three taps suit a pipe that
// starts at 90, two one at 180, and one a pipe at 270.
inline constexpr Turn kTurns[] = {{{133, 750}, 3}, {{382, 749}, 2}, {{380, 250}, 3}, {{632, 249}, 1}};

inline void followHintAndWatch(Player& child, Seconds length, std::string_view caption)
{
    child.followHint();
    child.watch(length, caption);
}

// Relies on the hints for what comes next, so it has to begin at the start of the level. The
// watched times let an ingredient finish before the next hint is followed.
inline void makeShampoo(Player& child)
{
    child.followHint();
    followHintAndWatch(child, 1.5, "water");
    child.followHint();
    child.followHint();
    followHintAndWatch(child, 1.5, "green tea");
    followHintAndWatch(child, 3.4, "an egg");
    child.followHint();
    child.followHint();
    followHintAndWatch(child, 1.0, "into the bottle");
    child.followHint();
}

inline void squeezeShampoo(Player& child)
{
    followHintAndWatch(child, 1.1, "shampoo");
}

inline void lather(Player& child)
{
    const Skeleton& puppy = child.skeleton(kPuppy);
    // The path covers both zones, since strokes on the face alone never clear the dirt.
    child.rub(child.hint().from, {kFace, kBody}, [&] { return puppy.slotAlpha("Dirt_1") == 0; });
}

inline void turn(Player& child, Vec2 pipe, int taps)
{
    for (int tap = 0; tap < taps; ++tap) {
        child.tap(pipe);
        // A pipe ignores taps while it turns, so a shorter wait would lose some of them.
        child.wait(0.6);
    }
}

inline void joinPipes(Player& child)
{
    child.followHint();
    // The result is dropped, as the pipes are turned from the fixed table; the call comes before
    // the first tap so that the pipes are ready for it.
    child.hint();
    for (const auto& [pipe, taps] : kTurns)
        turn(child, pipe, taps);
    child.watch(0.3, "the tank fills");
}

inline void rinse(Player& child)
{
    const Skeleton& puppy = child.skeleton(kPuppy);
    child.press(child.hint().from);
    // Aims the water, not the finger: for the face the finger goes to {532 + 111, 642 - 21} =
    // {643, 621}.
    child.slideTo(kFace - kSpray);
    child.watch(0.5, "rinsing");
    child.lift();
    // The shower was let go, so its place is asked for again. The rub goes on until the bubbles of
    // both zones are gone.
    child.rub(child.hint().from, {kFace - kSpray, kBody - kSpray},
              [&] { return puppy.slotAlpha("Face-bubble") == 0 && puppy.slotAlpha("BodyBUbble") == 0; });
}

inline void dry(Player& child)
{
    const Hint towel = child.hint();
    std::vector<Vec2> spots;
    // Takes in hidden drops as well as visible ones. The places are read once, before the towel
    // moves, while the end condition looks at the drops afresh.
    for (const Sprite* drop : child.game.sprites(kDrop))
        spots.push_back(child.middleOf(drop));
    child.rub(towel.from, spots, [&] { return std::ranges::none_of(child.game.sprites(kDrop), &Node::visible); });
}

// Each step starts from the state the one before it leaves, so a test that wants a later step must
// run the earlier ones in this order.
inline void batheThePuppy(Player& child)
{
    makeShampoo(child);
    squeezeShampoo(child);
    lather(child);
    joinPipes(child);
    rinse(child);
    dry(child);
    child.pressNext();
}

} // namespace bw::washing_steps
