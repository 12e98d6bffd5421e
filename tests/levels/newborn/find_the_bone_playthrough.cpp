#include "harness/playthrough.h"
#include "levels/newborn/mini_game_steps.h"

namespace bw {
namespace {

using namespace mini_games;

void digOut(Player& child, const std::vector<Vec2>& boxes)
{
    tapEach(child, boxes);
    child.snap("a glimpse of the bone");
    tapEach(child, boxes);
    // A clumsy child's double tap on the last cover has taken the bone already.
    if (!child.clumsy())
        child.followHint();
    child.watch(0.85, "found");
}

void play(Player& child)
{
    child.watch(2.0, "the mother explains");
    child.followHint();
    child.expect(!child.seesHint(), "the first box to open");
    child.wait(0.25);
    digOut(child, kOverFirstBone);

    waitForSecondRound(child);
    child.snap("the second round");
    digOut(child, kOverSecondBone);

    child.find(kWinText);
    child.watch(1.0, "won");
    child.tapOn(kNextButton);
}

const Playthrough kFindTheBone{"MiniGame2", "View7", play};

} // namespace
} // namespace bw
