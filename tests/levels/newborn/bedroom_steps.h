// The bedroom's steps, which its playthrough and its tests share.
#pragma once

#include "engine/text.h"
#include "harness/player.h"

#include <algorithm>

namespace bw::bedroom_steps {

/// One kind of dirt, and where the working end of its tool is.
struct Chore {
    std::string_view dirt;
    int patches = 1;
    Vec2 tip{};
};

inline constexpr Chore kChores[] = {
    {"KVD_120621_V1BroomDust%d.png", 2, {0, -245}}, {"KVD_120621_V1WaterDirt%d.png", 5, {0, -323}},
    {"KVD_120621_V1Web%d.png", 3, {5, 206}},        {"KVD_120621_V1ClothDust%d.png", 3, {0, 0}},
    {"KVD_120621_V1Brick.png", 1, {-29, 171}},
};

// Points on the big clock's face.
inline constexpr Vec2 kNine{275, 455};
inline constexpr Vec2 kTwelve{376, 570};
inline constexpr Vec2 kThree{478, 455};
inline constexpr Vec2 kSix{376, 330};

inline void binLitter(Player& child)
{
    for (int piece = 0; piece < 6; ++piece)
        child.followHint();
}

inline void clean(Player& child, const Chore& chore)
{
    std::vector<const Sprite*> patches;
    std::vector<Vec2> spots;
    for (int number = 1; number <= chore.patches; ++number) {
        patches.push_back(child.game.sprites(numbered(chore.dirt, number)).at(0));
        spots.push_back(child.middleOf(patches.back()) - chore.tip);
    }
    child.rub(child.hint().from, spots,
              [&] { return std::ranges::all_of(patches, [](const Sprite* patch) { return patch->opacity() == 0; }); });
}

/// From the start until the big clock's hands can be turned.
inline void playUpToTheClock(Player& child)
{
    child.watch(2.0, "she asks for help");
    binLitter(child);
    for (const Chore& chore : kChores)
        clean(child, chore);
    child.followHint();
    child.watch(1.0, "she walks in");
    child.followHint();
    child.watch(1.5, "thanks");
    child.watch(3.0, "sleepy");
    child.followHint();
    child.watch(2.0, "in bed");
    child.followHint();
    child.watch(1.0, "the big clock");
}

} // namespace bw::bedroom_steps
