#include "harness/playthrough.h"
#include "levels/newborn/mini_game_steps.h"

namespace bw {
namespace {

using namespace mini_games;

void stepOnABomb(Player& child)
{
    child.watch(0.6, "the river");
    hopToNextBone(child);
    child.watch(0.3, "a hop");
    child.wait(0.3);
    child.game.tap(kLeft);
    child.watch(kHop, "on a bomb");
    child.watch(0.25, "the blast");
    child.find(kFailText);
    child.watch(0.8, "failed");
    child.tapOn(kReplayButton);
    child.waitForScene("MiniGame1");
}

void crossTheRiver(Player& child)
{
    child.wait(0.6);
    for (int hops = 1; const Sprite* stone = stoneWithNextBone(child); ++hops) {
        hopToNextBone(child);
        // Any stray tap is a jump, so a child can afford to be distracted only in the air, before a sound stone.
        if (child.clumsy() && stone->image() == "KVD_120621_Mini1Stone.png")
            child.tap(kBetweenTheStones);
        child.wait(kHop + 0.15);
        if (hops % 8 == 0)
            child.snap("another bone");
    }
    child.snap("one hop to go");
    child.game.tap(kRight);
}

void play(Player& child)
{
    stepOnABomb(child);
    crossTheRiver(child);
    child.find(kWinText);
    child.watch(1.0, "across");
    child.tapOn(kNextButton);
}

const Playthrough kSteppingStones{"MiniGame1", "View7", play};

} // namespace
} // namespace bw
