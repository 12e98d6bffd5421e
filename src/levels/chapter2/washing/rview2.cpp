/*
 * Directs the bath by `stage`: it arms what the current stage waits for and offers each touch to
 * the tray, the kitchen, the pipes and the wash. It opens the kitchen and the pipe puzzle itself,
 * and these then set the stages that follow.
 */
#include "levels/chapter2/washing/rview2.h"

namespace bw {

using namespace washing;

RView2::RView2() : Staged(2)
{
    tray.TrayRise();
    armAfter(0.7, Stage::OpenKitchen);
}

void RView2::AllTouchSet()
{
    switch (stage) {
    case Stage::OpenKitchen:
        return armTap(*this, tray.toolButtons[kShampoo]);
    case Stage::Shampoo:
        return wash.arm(kShampoo);
    case Stage::Sponge:
        return wash.arm(kSponge);
    case Stage::OpenPipes:
        return armTap(*this, tray.toolButtons[kShower]);
    case Stage::TurnPipes:
        return pipePuzzle.arm();
    case Stage::Shower:
        return wash.arm(kShower);
    case Stage::Towel:
        return wash.arm(kTowel);
    // Stages without a case of their own are the steps of the recipe.
    default:
        return kitchen.arm();
    }
}

void RView2::touchBegan(Vec2 point)
{
    // Only one stage's things are armed at a time, so at most one of these acts.
    if (pick(tray.toolButtons[kShampoo], point))
        kitchen.open();
    if (pick(tray.toolButtons[kShower], point))
        pipePuzzle.open();
    kitchen.touch(point);
    pipePuzzle.touch(point);
    wash.touch(point);
}

void RView2::puppyDry()
{
    idling.start();
    celebrate();
}

} // namespace bw
