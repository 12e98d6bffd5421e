/*
 * Plays the newborn's care in eight stages, each begun by picking the offered icon from the tray.
 * AllTouchSet arms the stage from its row in care(), touchBegan either applies the care at once or
 * carries the tool, and toolMoved applies it when the tool reaches its target. A treatment with a
 * tool then ends the drag, plays out, sends the tool home and arms the following stage.
 */
#include "levels/newborn/newborn_care/view5.h"

namespace bw {
namespace {

// Two rows of four icons in the same columns; bringSecondRow changes from one to the other after
// Cream.
constexpr float kIconColumns[] = {210, 370, 530, 690, 210, 370, 530, 690};
constexpr Vec2 kMouth{580, 539};

} // namespace

View5::View5() : Staged({.screenName = "BabyCare"}), tray(this, "KVD_120621_V5PTool%d.png", kIconColumns)
{
    Gen.GetSprite(tube, "KVD_120621_V5UTool4Cream.png", {36, 208}, {.z = -1});
    armAfter(0.75, Stage::Listen);
}

Skeleton* View5::addPuppyInBasket()
{
    Sprite* basket = Gen.GetSprite(this, "KVD_120621_V5BedBck.png", {475, 388});
    Gen.GetCentredSprite(basket, "KVD_120621_V5BedFrnt.png");

    Skeleton* newborn = Gen.GetSkeleton(this, "KVD_20419_puppy_Med", {573, 387}, "Idle_eb");
    for (const char* slots : {"OP_%d", "OD_%d"})
        newborn->setSlotsAlpha(slots, 1, 3, 0);
    Gen.HideSlot(newborn, "M_1");
    Gen.HideSlot(newborn, "daiper_1");

    nursery.hangCribToy({580, 1233});
    nursery.swingCribToy();
    return newborn;
}

// Arming and touches.

View5::Care View5::care() const
{
    // Indexed by the stage's number, so the rows must follow the order of the stages. A row
    // without a tool is done by the tap alone.
    const Care byStage[] = {
        {&View5::listenToHeart, {590, 486}, stethoscope.sprite, Stethoscope::kTip},
        {&View5::takeTemperature, kMouth, thermometer.sprite, newborn_care::Thermometer::kTip},
        {&View5::giveEyeDrops, kMouth, eyeDrops.sprite},
        {.apply = &View5::dabCream, .target = kMouth, .tool = tube, .tip = {-110, 3}, .tipScale = 0.4},
        {.apply = &View5::wipeNose, .target = {584, 563}, .tool = towel, .targetScale = 1},
        {.apply = &View5::inject, .target = {536, 489}, .tool = syringe.sprite, .targetScale = 1},
        {&View5::putOnDiaper, {580, 436}},
        {&View5::giveMilk, {582, 534}},
    };
    return byStage[static_cast<int>(stage)];
}

void View5::AllTouchSet()
{
    const Care now = care();
    Sprite* icon = offeredIcon();
    icon->setOpacity(OpArmed);
    if (!now.tool) {
        Gen.SetScaleInstruction(this, icon->position());
        return;
    }
    DropZone->setPosition(now.target);
    DropZone->setScale(now.targetScale);
    // Not null here: when the last spot is covered, dabCream goes on to the next stage.
    const Sprite* goal = stage == Stage::Cream ? rash.firstBareSpot() : DropZone;
    Gen.SetMoveInstruction(this, icon->position(), goal->position());
}

void View5::touchBegan(Vec2 point)
{
    if (!pick(offeredIcon(), point))
        return;
    if (care().tool)
        carryTool();
    else
        (this->*care().apply)();
}

void View5::carryTool()
{
    const Care now = care();
    // A release before the care is done stops a rubbing sound, sends the tool back and offers the
    // same icon again.
    const auto letGoEarly = [this, tool = now.tool] {
        loopSound.stop();
        tool->run(goHome());
        rearm();
    };
    TipProbe->setScale(now.tipScale);
    carry(
        {.carried = now.tool, .tipOffset = now.tip, .onMove = [this](Vec2) { toolMoved(); }, .onRelease = letGoEarly});
}

void View5::toolMoved()
{
    if (stage == Stage::Listen)
        stethoscope.keepTubeInSight();
    // The cream has three targets of its own.
    const Sprite* workingEnd = stage == Stage::Inject ? syringe.sprite : TipProbe;
    // Rash::dab tests the spots itself, so DropZone is left out for Cream.
    if (stage == Stage::Cream || workingEnd->meets(DropZone))
        (this->*care().apply)();
}

// The treatments.

void View5::listenToHeart()
{
    // Without this, the next move over the target would start the care again.
    endDrag();
    const auto listen = [this] { monitor.takeReading([] {}, react("Sta_3", "Idle_eb_happy")); };
    stethoscope.sprite->run(moveTo(0.5, {601, 358}), react("Sta_1", "Sta_2"), listen, wait(3.2), finishStage());
}

void View5::takeTemperature()
{
    endDrag();
    const auto switchOn = [this] {
        loopSound.start("KVD_120621_V5ThermometerSfx.mp3");
        thermometer.takeReading();
    };
    const auto switchOff = [this] { loopSound.stop(); };
    // The wait of 3.0 s outlasts the thermometer's count of 2.85 s.
    thermometer.sprite->run(react("Thar_1", "Thar_2"), moveTo(0.5, {663, 492}), switchOn, wait(3.0), switchOff,
                            react("Thar_3", "Idle_eb_happy"), finishStage());
}

void View5::giveEyeDrops()
{
    endDrag();
    const auto drip = [this] { eyeDrops.drip(); };
    eyeDrops.sprite->run(moveTo(0.5, {634, 683}), drip, wait(1.0), finishStage());
}

void View5::dabCream()
{
    rash.dab(TipProbe);
    if (!rash.covered())
        return;
    endDrag();
    rash.heal();
    // The tube is home before the rows change, as its icon belongs to the first row.
    tube->run(goHome(), [this] {
        praise();
        bringSecondRow();
    });
}

void View5::wipeNose()
{
    loopSound.start("KVD_120621_V1TowelRub.mp3");
    progress.bar->gain(Wiping::kBarPerMove);
    const float left = runnyNose.rub();
    puppy->setSlotAlpha("N_l", left);
    puppy->setSlotAlpha("N_r", left);
    if (!runnyNose.done())
        return;
    // Reached once: earlier calls return above, and ending the drag stops more.
    endDrag();
    loopSound.stop();
    progress.finish();
    towel->run(finishStage());
}

void View5::inject()
{
    endDrag();
    const auto prick = [this] {
        syringe.pushPlunger();
        puppy->loop("Injection");
    };
    const auto cheerUp = [this] {
        praise();
        puppy->loop("Idle_eb_happy");
    };
    // Ends without finishStage, which would praise a second time.
    syringe.sprite->run(moveTo(0.5, {476, 562}), wait(0.2), prick, wait(1.2), cheerUp, goHome(),
                        [this] { armAfter(0.3, Stage::Diaper); });
}

void View5::putOnDiaper()
{
    Gen.ShowSlot(puppy, "daiper_1");
    praiseAndMoveOn();
}

void View5::giveMilk()
{
    Gen.ShowSlot(puppy, "M_1");
    praise();
    // Last stage, so nothing more is armed.
    celebrate();
}

// What the treatments share.

Callback View5::react(std::string_view once, std::string_view thenLoop)
{
    // The views are copied but not their text, which must outlive the action; string literals do.
    return [this, once, thenLoop] {
        puppy->playOnce(once);
        puppy->queueLoop(thenLoop);
    };
}

Action View5::goHome() const
{
    // The icon's place is read now, when the sequence is built, not when the tool flies.
    return FlyHome(offeredIcon()->position());
}

Action View5::finishStage()
{
    return sequence(goHome(), [this] { praiseAndMoveOn(); });
}

void View5::praise()
{
    burst(care().target);
}

void View5::praiseAndMoveOn()
{
    // Comes first, because the burst belongs on the current stage's target.
    praise();
    armAfter(0.4, following(stage));
}

void View5::bringSecondRow()
{
    tray.swapRows();
    progress.back->run(wait(0.7), [this] { progress.comeIn(); });
    // Twice the 0.7 s after which the bar comes in, so the towel is not offered before it.
    armAfter(1.4, Stage::WipeNose);
}

} // namespace bw
