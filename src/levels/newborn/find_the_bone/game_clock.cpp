/*
 * Adds up the time used in game.ProgressV and game.TimerV, from which a clock built for the next
 * round sets its bar and hand.
 */
#include "levels/newborn/find_the_bone/game_clock.h"

#include "state/game_state.h"

namespace bw::find_the_bone {
namespace {

constexpr float kPercentATick = 5;
constexpr double kDegreesATick = 18.4;

float turnedOn(float degrees)
{
    return static_cast<float>(degrees + kDegreesATick);
}

} // namespace

GameClock::GameClock(Node* layer) : panel_(layer, {384, game.ToolPosI5 + 900}, 0)
{
    panel_.bar->setPercent(game.ProgressV);
    panel_.clockHand->setRotation(game.TimerV);
}

void GameClock::tick() const
{
    // The state jumps at once and the bar takes a second to follow. Twenty ticks of 5 reach the
    // 100 that timeIsUp looks for.
    game.ProgressV += kPercentATick;
    game.TimerV = turnedOn(game.TimerV);
    panel_.bar->run(fillTo(1.0, panel_.bar->percent() + kPercentATick));
    panel_.clockHand->run(rotateTo(1.0, turnedOn(panel_.clockHand->rotation())));
}

bool GameClock::timeIsUp()
{
    return game.ProgressV >= 100;
}

void GameClock::rewind()
{
    game.ProgressV = 0;
    game.TimerV = 0;
}

} // namespace bw::find_the_bone
