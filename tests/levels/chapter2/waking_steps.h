// The steps of waking the puppy, which its playthrough and its tests share.
#pragma once

#include "harness/player.h"

namespace bw::waking_steps {

inline void wakeAndComfort(Player& child)
{
    child.followHint();
    child.watch(0.7, "awake");
    for (const std::string_view comfort : {"a bone", "a teddy", "a blanket"}) {
        child.followHint();
        child.watch(0.5, comfort);
    }
}

/// Opens the popup and fits that many of the five parts.
inline void mendClock(Player& child, int parts)
{
    child.followHint();
    for (int part = 0; part < parts; ++part)
        child.followHint();
}

} // namespace bw::waking_steps
