// The feeding level's steps, which its playthrough and its tests share.
#pragma once

#include "harness/player.h"

namespace bw::feeding_steps {

/// Does as the hand shows, and watches what comes of it.
inline void step(Player& child, Seconds watching, std::string_view caption)
{
    child.followHint();
    child.watch(watching, caption);
}

inline void makeMilk(Player& child)
{
    child.followHint();
    step(child, 0.3, "cap off");
    step(child, 2.0, "milk powder");
    step(child, 3.0, "water");
    child.followHint();
    step(child, 1.5, "shaken");
}

inline void serveMilk(Player& child)
{
    step(child, 2.0, "milk for the puppy");
    child.watch(2.8, "it drinks");
    child.watch(2.0, "it would like biscuits");
}

/// From the open kitchen on.
inline void mixDough(Player& child)
{
    step(child, 1.4, "flour");
    step(child, 1.9, "egg");
    step(child, 1.2, "butter");
    step(child, 1.2, "sugar");
    step(child, 1.6, "baking powder");
    step(child, 2.0, "milk");
    step(child, 1.6, "essence");
    step(child, 1.4, "mixing");
}

inline void bakeBiscuits(Player& child)
{
    for (int portion = 0; portion < 4; ++portion)
        step(child, 1.5, "a portion");
    for (int piece = 0; piece < 4; ++piece)
        child.followHint();
    child.followHint();
    child.followHint();
    step(child, 3.5, "baking");
    step(child, 0.3, "baked");
}

/// From the start until the baked biscuits wait on the tray.
inline void playUpToThePlate(Player& child)
{
    child.watch(1.2, "it would like milk");
    makeMilk(child);
    serveMilk(child);
    child.followHint();
    mixDough(child);
    bakeBiscuits(child);
}

/// From the start until the Next button is on its way.
inline void playWholeMeal(Player& child)
{
    playUpToThePlate(child);
    for (int biscuit = 0; biscuit < 4; ++biscuit)
        child.followHint();
    step(child, 1.2, "biscuits for the puppy");
    child.watch(1.6, "it crunches");
    step(child, 1.6, "cereal");
    child.watch(3.4, "it eats");
    child.watch(1.6, "it would like stew");
    step(child, 1.6, "stew");
    child.watch(3.6, "it eats again");
}

} // namespace bw::feeding_steps
