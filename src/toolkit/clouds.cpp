/*
 * Sends five clouds leftwards at their own heights, each with its own pace and rest, while a
 * second action makes them swell and shrink.
 */
#include "toolkit/clouds.h"

#include "engine/engine.h"
#include "toolkit/generator.h"

namespace bw {
namespace {

struct Cloud {
    Vec2 start{};
    float exitX = 0;
    Seconds drift = 0;
    float reentryX = 0;
    Seconds rest = 0;
};

constexpr Cloud kClouds[] = {
    {.start = {78, 1087}, .exitX = -1100, .drift = 24, .reentryX = 1078, .rest = 9},
    {.start = {228, 947}, .exitX = -900, .drift = 22, .reentryX = 1228, .rest = 7},
    {.start = {373, 1093}, .exitX = -700, .drift = 20, .reentryX = 1373, .rest = 5},
    {.start = {570, 923}, .exitX = -400, .drift = 18, .reentryX = 1577, .rest = 3},
    {.start = {728, 1084}, .exitX = -200, .drift = 16, .reentryX = 1728, .rest = 2},
};

} // namespace

void addDriftingClouds(Node* layer, std::string_view image)
{
    for (const Cloud& cloud : kClouds) {
        Sprite* sprite = Gen.GetSprite(layer, image, cloud.start);
        const float y = cloud.start.y;
        sprite->run(unevenPulse(0.5, 0.7));
        // The first pass begins at the start position, later ones at reentryX, with the same
        // duration. The first cloud covers 1178 units in 24 seconds, then 2178 in 24, so it moves
        // faster from then on.
        sprite->run(forever(moveTo(cloud.drift, {cloud.exitX, y}), place({cloud.reentryX, y}), wait(cloud.rest)));
    }
}

Action unevenPulse(float shortest, float longest)
{
    // Both durations are drawn before the loop is built, so every round repeats them.
    const Seconds shrinking = engine().randomReal(shortest, longest);
    const Seconds growing = engine().randomReal(shortest, longest);
    return forever(scaleTo(shrinking, 0.95), scaleTo(growing, 1.0));
}

} // namespace bw
