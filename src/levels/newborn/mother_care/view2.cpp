/*
 * Plays the clinic visit stage by stage. The guide is armed with the stage's row from treatment()
 * and calls that row's method when the child has done what the row asks. The method animates the
 * tool and the mother, and often ends in finishStage, which puts the tool back. From there
 * fetchNextTool swaps the tray and arms the following stage, so a treatment that never gets to it,
 * or to an armAfter of its own, holds up the game.
 */
#include "levels/newborn/mother_care/view2.h"

namespace bw {
namespace {

constexpr ClinicTray::Tool kTrayTools[] = {
    {"KVD_120621_V2Tool1.png", {200, 71}},   // Stethoscope
    {"KVD_120621_V2Tool2.png", {197, 73}},   // Cuff
    {"KVD_120621_V2Tool3.png", {187, 76}},   // Syringe
    {"KVD_120621_V2Tool4.png", {208, 75}},   // Towel
    {"KVD_120621_V2Tool5.png", {198, 86}},   // Cold pack
    {"KVD_120621_V2Tool6.png", {203, 131}},  // Bowl
    {"KVD_120621_V2Tool7.png", {196, 82}},   // Cream
    {"KVD_120621_V2Tool8.png", {203, 78}},   // Scanner
    {"KVD_120621_V2Tool9.png", {189, 80}},   // Tablet
    {"KVD_120621_V2Tool10.png", {203, 131}}, // Bowl
    {"KVD_120621_V2Tool11.png", {184, 73}},  // Music toy
};

constexpr Vec2 kArm{360, 383};
// Shared by the tray and the scanner's screen, which leaves by the negative of it.
constexpr Vec2 kFromTheRight{-900, 0};

} // namespace

View2::View2() : Staged({.screenName = "MommyCare"}), tray(*this, {1552, 49}, kFromTheRight, kTrayTools)
{
    Gen.GetSprite(cuff, "KVD_120621_V2UTool2Mirror.png", {212, 192});
    tray.comeIn();
    armAfter(0.75, Stage::Listen);
}

Skeleton* View2::addRoomAndMother()
{
    Gen.GetSprite(this, "KVD_120621_V2BG.png", kCentre);

    Sprite* clock = Gen.GetSprite(this, "KVD_120621_V2Clock.png", {310, 974});
    const auto addHand = [clock](Vec2 pivot, float angle, Seconds round) {
        // The anchor lies near the image's end, so the hand turns about its pivot. One takes 120 s
        // a turn and the other 20 s.
        Gen.GetSprite(clock, "KVD_120621_V2ClockA2.png", pivot, {.anchor = {0.5, 0.9}, .rotation = angle})
            ->run(forever(rotateBy(round, 360)));
    };
    addHand({39, 44}, -180, 120);
    addHand({40, 44}, 5, 20);
    Gen.GetCentredSprite(clock, "KVD_120621_V2ClockDot.png", {.scale = 1.1});

    return Gen.GetSkeleton(this, "KVD_20419_mom_clinic", {232, 2}, "Idle_eb_sad");
}

Skeleton* View2::addUnbornPuppy()
{
    // Starts at opacity 0, from which scanTummy raises it.
    Skeleton* unborn =
        Gen.GetSkeleton(scannerScreen, "KVD_20419_puppy_Med", {133, 18}, "Random_2", {.scale = 0.7, .opacity = 0});
    for (const char* slots : {"OD_%d", "OP_%d", "Res_%d"})
        unborn->setSlotsAlpha(slots, 1, 3, 0);
    Gen.HideSlot(unborn, "M_1");
    Gen.HideSlot(unborn, "daiper_1");
    // Added after the puppy, so it is drawn over it.
    Gen.GetCentredSprite(scannerScreen, "KVD_120621_V2UTool8ObjUp.png");
    return unborn;
}

// Arming and touches.

Treatment<View2> View2::treatment() const
{
    // Indexed by the stage's number, so the rows must keep the order of MotherCareStage. Pump has
    // no tool to carry, since the cuff is already on the arm, and is tapped instead.
    const Treatment<View2> byStage[] = {
        {&View2::listenToHearts, {280, 427}, stethoscope.sprite, Stethoscope::kTip},
        {&View2::fitCuff, kArm, cuff, {-174, 15}},
        {&View2::pump, {706, 400}},
        {&View2::inject, {122, 407}, syringe.sprite, {0, 0}, ToolUse::Touch},
        {&View2::wipeBrow, {239, 585}, towel, {0, 0}, ToolUse::Rub},
        {&View2::coolBrow, {239, 732}, coldPack},
        {&View2::drink, {237, 526}, bowl.sprite},
        {&View2::spreadCream, {242, 260}, tube.sprite, CreamTube::kTip},
        {&View2::scanTummy, {242, 260}, scanner, {7, 102}, ToolUse::Rub},
        {&View2::swallowTablet, {237, 525}, tablet},
        {&View2::drink, {237, 526}, bowl.sprite},
        {&View2::playMusic, {244, 265}, musicToy},
    };
    return byStage[static_cast<int>(stage)];
}

void View2::touchMoved(Vec2 /*point*/)
{
    if (stage == Stage::Listen && carrying())
        stethoscope.keepTubeInSight();
}

void View2::onNext()
{
    // The music of the last stage is still looping when Next is tapped.
    loopSound.stop();
    Staged::onNext();
}

// The treatments.

void View2::listenToHearts()
{
    // The heartbeat loop begun here goes on until the puppy's reading puts back the sad idle.
    const auto hearMother = [this] { monitor.takeReading([this] { mother->queueLoop("Heart_beat"); }, [] {}); };
    const auto hearPuppy = [this] {
        pulseReading->setImage("KVD_120621_V2UTool1Text2.png");
        monitor.takeReading([] {}, [this] { mother->queueLoop("Idle_eb_sad"); });
    };
    // The readings do not hold up the sequence, so the waits keep the tool in place meanwhile.
    stethoscope.sprite->run(moveTo(0.5, {286, 313}), hearMother, wait(3.2), moveTo(0.5, {250, 136}), hearPuppy,
                            wait(3.2), finishStage(), [this] { praise(); });
}

void View2::fitCuff()
{
    cuff->run(moveTo(0.5, {532, 357}), [this] { mother->loop("Blood_temperature"); });
    // No tray swap here: fitting and pumping use the same tool, so eleven tools serve twelve
    // stages with ten swaps.
    armAfter(0.7, Stage::Pump);
}

void View2::pump()
{
    cuff->run(squeezePump("KVD_120621_V2UTool2A1.png", "KVD_120621_V2UTool2A2.png"));
    PlayLevelSound("KVD_120621_V2BloodPressureSFX.mp3");
    // The first tap makes the count 1 and arms Pump again; the second makes it 2 and ends the
    // stage once the gauge has settled.
    if (++pumpTaps == 1) {
        gauge.flicker();
        armAfter(1.2, Stage::Pump);
    } else {
        gauge.settle([this] { removeCuff(); });
    }
}

void View2::removeCuff()
{
    mother->loop("Idle_eb_sad");
    burst(kArm);
    cuff->run(tray.putBack(), wait(0.2), [this] { fetchNextTool(); });
}

void View2::inject()
{
    const auto prick = [this] {
        syringe.inject();
        mother->loop("Injection");
    };
    const auto breakIntoSweat = [this] {
        mother->loop("Drop");
        praise();
    };
    syringe.sprite->run(moveTo(0.5, {78, 486}), wait(0.2), prick, wait(1.2), breakIntoSweat, finishStage());
}

void View2::wipeBrow()
{
    loopSound.start("KVD_120621_V1TowelRub.mp3");
    progress.bar->gain(Wiping::kBarPerMove);
    mother->setSlotsAlpha("D_%d", 1, 6, sweat.rub());
    if (!sweat.done())
        return;
    // The steps up to here repeat as the towel rubs. Ending the drag now keeps the rest from
    // running twice.
    rubbingDone();
    praise();
    mother->queueLoop("Idle_eb");
    towel->run(finishStage());
}

void View2::coolBrow()
{
    const auto feelBetter = [this] {
        mother->queueLoop("Idle_eb");
        praise();
    };
    coldPack->run(
        moveTo(0.5, {239, 743}), [this] { mother->queueLoop("Cold_pack"); }, wait(2.0), feelBetter, finishStage());
}

// Serves both Drink and DrinkAgain: finishStage goes on from whichever stage is current.
void View2::drink()
{
    const auto startDrinking = [this] {
        mother->loop("Water");
        loopSound.start("KVD_120621_V2WaterDrinkSnd.mp3");
        bowl.pour();
    };
    const auto stopDrinking = [this] {
        loopSound.stop();
        mother->loop("Idle_eb");
        praise();
    };
    bowl.sprite->run(moveTo(0.5, {173, 590}), rotateTo(0.3, 90), startDrinking, wait(1.7), stopDrinking,
                     rotateTo(0.3, 0), finishStage());
}

void View2::spreadCream()
{
    const auto creamLands = [this] {
        cream->show();
        burst(cream->position());
    };
    tube.sprite->run(
        moveTo(0.5, {454, 280}), [this, creamLands] { tube.squeeze(creamLands); }, wait(0.6), finishStage());
}

void View2::scanTummy()
{
    loopSound.start("KVD_120621_V1sauceapply.mp3");
    progress.bar->gain(0.78);
    // Steps of 2 from 0 reach 250 at the 125th call, when the bar has gained 125 * 0.78 = 97.5.
    // The settings further down take the last few steps at once.
    puppy->setOpacity(puppy->opacity() + 2);
    cream->setOpacity(cream->opacity() - 2);
    if (puppy->opacity() < 250)
        return;
    rubbingDone();
    burst(cream->position());
    puppy->setOpacity(255);
    cream->setOpacity(0);
    scanner->run(finishStage(), [this] { scannerScreen->run(wait(0.2), slideOut(-kFromTheRight)); });
}

void View2::swallowTablet()
{
    mother->loop("Water");
    PlayLevelSound("KVD_120621_V2TabletEatSFX.mp3");
    // The tablet shrinks to nothing, so it is not put back; the next tool is fetched directly.
    tablet->run(together(scaleTo(0.8, 0), moveTo(0.5, {237, 525})), [this] {
        praise();
        mother->loop("Idle_eb");
        fetchNextTool();
    });
}

void View2::playMusic()
{
    musicToy->run(moveTo(0.5, {239, 322}), [this] {
        loopSound.start("KVD_120621_V2Babymusic.mp3");
        praise();
        // The last stage has no following one, so the tray goes out instead of swapping.
        tray.sprite()->run(tray.goOut(), [this] { celebrate(); });
    });
}

// Between stages.

void View2::rubbingDone()
{
    endDrag();
    loopSound.stop();
    progress.finish();
}

void View2::praise()
{
    // Uses DropZone where it stands, so a caller must praise before the next stage moves it.
    burst(DropZone->position());
}

Action View2::finishStage()
{
    return sequence(tray.putBack(), [this] { fetchNextTool(); });
}

void View2::fetchNextTool()
{
    // Worked out once, so that the swap's two callbacks speak of the same stage.
    const Stage next = following(stage);
    tray.TraySwap([this, next] { prepare(next); }, [this, next] { armAfter(0.3, next); });
}

void View2::prepare(Stage next)
{
    if (next == Stage::Towel || next == Stage::Scan)
        progress.comeIn();
    if (next == Stage::Scan)
        scannerScreen->run(wait(0.2), slideIn(kFromTheRight));
    // The first drink poured it out.
    if (next == Stage::DrinkAgain)
        bowl.refill();
}

} // namespace bw
