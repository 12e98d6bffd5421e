// A toddler with no interest in the rules: taps, drags, scribbles, the back key, the popups, trips to the
// background and stray reward events, all from a seed.
#pragma once

#include "harness/player.h"

#include <random>

namespace bw {

class Monkey {
public:
    Monkey(Harness& game, std::uint32_t seed) : game_(game), child_(game, Manner::Careful), chance_(seed) {}

    /// Lets a careful child play the running scene for a while, so that every stage gets its turn, and then
    /// takes over until the scene is well behind or its own time is up. Last it finds its way to the level
    /// list. Throws a PlayError if it cannot, if an asset was missing, or if a sound is left looping.
    /// Answers how long it had the scene to itself.
    Seconds romp();

private:
    void letCarefulChildStart();
    void doSomething();
    void scribble(Vec2 around);
    void interrupt();
    void findLevelList();
    Vec2 somewhere();
    Vec2 onSomething();
    int below(int bound);

    Harness& game_;
    Player child_;
    std::mt19937 chance_;
};

} // namespace bw
