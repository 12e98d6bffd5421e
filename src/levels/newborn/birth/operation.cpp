/*
 * Plays the operation from a table with one row for each stage. arm() hands the current row to
 * `guide`, which takes the touches and calls the row's effect. The effect animates its tool and
 * leads on to the following stage, through armNext() alone or through fetchNextTool() when the
 * tool changes. Rubbing effects run once per movement and return early until enough is done.
 * Rubbing the cream in with the bare finger bypasses the guide and sets up its own drag. The last
 * stage darkens the screen and switches to the search.
 */
#include "levels/newborn/birth/operation.h"

#include "levels/newborn/common/speech_bubble.h"

namespace bw::birth {
namespace {

// Listed in the order of the stages that take a tool, which is why the cuff appears twice.
constexpr ClinicTray::Tool kTrayTools[] = {
    {"KVD_120621_V2Tool2.png", {197, 73}},  // Cuff
    {"KVD_120621_V3Tool1.png", {207, 151}}, // Juice
    {"KVD_120621_V3Tool3.png", {204, 74}},  // Stethoscope
    {"KVD_120621_V3Tool4.png", {210, 82}},  // Swab
    {"KVD_120621_V3Tool5.png", {197, 87}},  // Syringe
    {"KVD_120621_V3Tool6.png", {208, 76}},  // Pad of cream
    {"KVD_120621_V3Tool7.png", {213, 81}},  // Towel
    {"KVD_120621_V2Tool2.png", {197, 74}},  // Cuff
    {"KVD_120621_V3Tool8.png", {194, 80}},  // Tube of cream
    {"KVD_120621_V3Tool9.png", {198, 80}},  // Pen
    {"KVD_120621_V3Tool10.png", {202, 80}}, // Knife
    {"KVD_120621_V3Tool12.png", {202, 80}}, // Torch
};

constexpr Cuff::Model kFirstCuff{
    .restImage = "KVD_120621_V3UTool1A1.png",
    .squeezedImage = "KVD_120621_V3UTool1A2.png",
    .grip = {0.25, 0.42},
    .hub = {73, 277},
    .glass = {137, 212},
    .reading = {530, 28},
};

constexpr Cuff::Model kSecondCuff{
    .restImage = "KVD_120621_V3UTool8A1.png",
    .squeezedImage = "KVD_120621_V3UTool8A2.png",
    .grip = {0.22, 0.35},
    .hub = {71, 309},
    .glass = {138, 241},
    .reading = {555, 300},
};

constexpr SpeechBubble kCurtainPlease{
    .image = "KVD_120621_V3TPopup.png",
    .message = "KVD_120621_V3TPopupText.png",
    .position = {308, 581},
    .anchor = {0.97, 0.07},
};

/// What `DropZone` waits in for each of the five taps; a tap lowers it by one, so none can come twice.
constexpr int kCurtainTap = OpRearmed;
// The values lie two apart so that a lowered one matches no other tap: 250 drops to 249, while the
// next waits at 248.
constexpr int kCurtainBackTap = 250;
constexpr int kCloseUpTap = 248;
constexpr int kSecondPumpTap = 246;

constexpr Vec2 kPaw{88, 756};
constexpr Vec2 kTummy{392, 424};
// Suits the 123 rubs of a stage: the tincture gains 2 in opacity each time and passes 245 at 246,
// and 123 times 0.78 brings the bar to about 96.
constexpr double kBarPerRub = 0.78;

Action curtainFrames(std::initializer_list<int> numbers)
{
    std::vector<std::string> frames;
    for (const int number : numbers)
        frames.push_back(numbered("KVD_120621_V3CurtainA%d.png", number));
    return animate(0.5, frames);
}

/// For a tool: half a second to each point in turn.
Action glideThrough(std::initializer_list<Vec2> points)
{
    std::vector<Action> moves;
    for (const Vec2 point : points)
        moves.push_back(moveTo(0.5, point));
    return sequence(std::move(moves));
}

/// For a line: appears under the tool that glides along it.
Action traceLine()
{
    // Timed for a glide through five points: the first half-second takes the tool to the start of
    // the line, and the other four moves last the 2 s in which the line fills.
    return sequence(wait(0.5), levelSound("KVD_20419_V3PencilKnifeSFX.mp3"), fillTo(2.0, 100));
}

} // namespace

Operation::Operation(Level& owner, TopProgressPanel& panel)
    : SubScene(owner, Stage::FitCuff), progress(panel), bubble(addSpeechBubble(&owner, kCurtainPlease)),
      tray(owner, {226, 13}, {500, 0}, kTrayTools), cuff(owner, kFirstCuff), secondCuff(owner, kSecondCuff)
{
}

Skeleton* Operation::addRoomAndMother()
{
    Gen.GetSprite(&level, "KVD_120621_V3BG.png", kCentre);
    return Gen.GetSkeleton(&level, "KVD_20419_mom_clinic", {374, 65}, "Idle_eb_sad");
}

Layer* Operation::addCloseUp()
{
    auto* holder = level.add<Layer>();
    holder->setScale(0);
    Gen.GetSprite(holder, "KVD_120621_V3Popup.png", kCentre);
    return holder;
}

Particles* Operation::addDrips()
{
    auto* particles = level.add<Particles>("KVD_120621_V3WaterDropPar.plist");
    particles->setPosition({374, 675});
    particles->stop();
    return particles;
}

ProgressBar* Operation::addLine(std::string_view image)
{
    return Gen.GetHorizontalProgress(&level, image, {394, 340});
}

Sprite* Operation::addTorch()
{
    Sprite* body = Gen.GetSprite(&level, "KVD_120621_V3UTool11.png", ParkPos, {.rotation = -30});
    Gen.GetSprite(body, "KVD_120621_V3UTool11L.png", {70, 410});
    return body;
}

// Arming and touches.

Treatment<Operation> Operation::treatment() const
{
    // The stage's number picks the row, so the rows must follow the order of Stage, and the empty
    // one must stay to keep the later ones in place. The table is built at each call because it
    // holds this operation's own sprites.
    const Treatment<Operation> byStage[] = {
        {&Operation::fitCuff, {495, 461}, cuff.sprite, {45, 236}},
        {&Operation::pump, {608, 264}},
        {&Operation::drink, {380, 580}, bottle.sprite, {0, 236}},
        {.effect = &Operation::drawCurtain, .target = {55, 331}, .tapState = kCurtainTap},
        {.effect = &Operation::drawCurtainBack, .target = {386, 331}, .tapState = kCurtainBackTap},
        {.effect = &Operation::lookCloser, .target = {385, 322}, .tapState = kCloseUpTap},
        {&Operation::listen, {389, 426}, stethoscope.sprite, Stethoscope::kTip},
        {&Operation::swab, {389, 426}, swabStick, {5, 189}, ToolUse::Rub, tincture},
        {&Operation::inject, kPaw, syringe.sprite, {0, 0}, ToolUse::Touch},
        {&Operation::soothe, kPaw, creamPad, {0, 0}, ToolUse::Touch, level.DropZone, injectionMark},
        {&Operation::wipeTummy, {394, 424}, towel, {0, 0}, ToolUse::Rub},
        {&Operation::fitSecondCuff, {667, 746}, secondCuff.sprite, {184, 261}},
        {.effect = &Operation::pumpAgain, .target = {651, 525}, .tapState = kSecondPumpTap},
        {&Operation::squeezeCream, kTummy, tube.sprite, CreamTube::kTip, ToolUse::Aim, level.DropZone, cream},
        {}, // The bare finger: see armCream.
        {&Operation::drawLine, kTummy, pen, {0, 0}, ToolUse::Touch, penLine},
        {&Operation::openLine, kTummy, knife, {0, 0}, ToolUse::Touch, opening},
        {&Operation::shineTorch, kTummy, torch, {0, 200}, ToolUse::Aim, opening},
    };
    return byStage[static_cast<int>(level.stage)];
}

void Operation::arm()
{
    if (level.stage == Stage::RubCreamIn)
        return armCream();
    const bool atCurtain = level.stage == Stage::DrawCurtain || level.stage == Stage::DrawCurtainBack;
    // Set at each arming, or the curtain's tall area would linger for the stages after it.
    level.DropZone->setScale(atCurtain ? Vec2{7, 15} : Vec2{3, 3});
    guide.arm(treatment());
}

/// There is nothing to pick up, so the drag is ready before the finger comes.
void Operation::armCream()
{
    const auto fingerMoved = [this](Vec2) {
        if (level.tipMeets(cream))
            rubCreamIn();
    };
    // Lifting the finger ends the drag, so the same stage is armed again and armCream() sets up a
    // new one. The cream keeps its opacity, so the rubbing goes on from where it stopped.
    const auto fingerLifted = [this] {
        Gen.ClearInstruction(&level);
        level.loopSound.stop();
        level.TipProbe->setPosition(ParkPos);
        level.armAfter(0.3, Stage::RubCreamIn);
    };
    level.carry({.onMove = fingerMoved, .onRelease = fingerLifted});
    Gen.SetMoveInstruction(&level, cream->position() - Vec2{10, 0}, cream->position() + Vec2{10, 0});
}

void Operation::touchMoved(Vec2 /*point*/)
{
    if (level.stage == Stage::Listen && level.carrying())
        stethoscope.keepTubeInSight();
}

// Getting ready.

void Operation::fitCuff()
{
    cuff.sprite->run(moveTo(0.5, {439, 225}), [this] { mother->loop("Blood_temperature"); });
    // The delay runs alongside the half-second move, so the cuff has been in place for 0.2 s when
    // the pump is armed.
    armNext(0.7);
}

void Operation::pump()
{
    // Runs at both pumps, while the callback below waits for the second. Two beats of 0.5 s end
    // before Cuff::pump() arms the stage again at 1.2 s.
    cuffBand->run(repeat(2, sequence(scaleTo(0.25, 0.95), scaleTo(0.25, 1.0))));
    cuff.pump([this] {
        mother->loop("Idle_eb_sad");
        level.burst({360, 383});
        removeCuff(cuff);
    });
}

void Operation::drink()
{
    const auto startDrinking = [this] {
        level.loopSound.start("KVD_120621_V2WaterDrinkSnd.mp3");
        mother->loop("Juice");
        bottle.drain(3.0);
    };
    const auto stopDrinking = [this] {
        level.loopSound.stop();
        praise();
        mother->loop("Idle_eb_sad");
        tray.showUsed("KVD_120621_V3Tool1Empty.png");
    };
    // The wait covers the 3 s of bottle.drain(). The curtain stages take no tool, so the tray
    // leaves here instead of changing, and lookCloser() brings it back.
    bottle.sprite->run(moveTo(0.5, {378, 396}), startDrinking, wait(3.0), stopDrinking, tray.putBack(),
                       [this] { tray.leaveForNextTool([this] { askForCurtain(); }); });
}

void Operation::askForCurtain()
{
    const auto startTalking = [this] { mother->loop("Lipsing"); };
    const auto stopTalking = [this] {
        mother->loop("Idle_eb_sad");
        armNext(0.3);
    };
    bubble->run(speak("KVD_120621_V3TPopSfx.mp3", 3.4, startTalking, stopTalking));
}

void Operation::drawCurtain()
{
    curtain->run(curtainFrames({1, 2, 3, 4, 5}),
                 [this] { notice->run(popIn(), wait(1.0), popOut(), [this] { armNext(0.3); }); });
}

void Operation::drawCurtainBack()
{
    curtain->run(curtainFrames({5, 4, 3, 2, 1}), [this] { armNext(0.3); });
}

void Operation::lookCloser()
{
    dimmer->run(fadeIn(0.5));
    closeUp->run(popIn(), [this] {
        tray.comeIn();
        armNext(0.7);
    });
}

// The close-up.

void Operation::listen()
{
    // The callbacks are empty because the 3.2 s wait below, not the monitor, decides when the
    // stage goes on.
    const auto hearHeart = [this] { monitor.takeReading([] {}, [] {}, HeartMonitor::Trace::Kept); };
    stethoscope.sprite->run(
        moveTo(0.5, {393, 313}), hearHeart, wait(3.2), [this] { praise(); }, finishStage());
}

void Operation::swab()
{
    level.loopSound.start("KVD_120621_V1TowelRub.mp3");
    progress.bar->gain(kBarPerRub);
    tincture->setOpacity(tincture->opacity() + 2);
    if (tincture->opacity() < 245)
        return;
    // The drag must end before the stick is animated, or further movements would call swab()
    // again. The tincture fades by its own actions and does not hold up the change of tool.
    rubbingDone();
    tincture->run(wait(1.0), fadeOut(0.5), [this] { level.burst(tincture->position()); });
    swabStick->run(finishStage());
}

void Operation::inject()
{
    const auto prick = [this] {
        injectionMark->show();
        syringe.pushPlunger();
    };
    const auto breakIntoSweat = [this] {
        drips->restart();
        praise();
    };
    syringe.sprite->run(moveTo(0.5, {179, 797}), prick, wait(1.0), breakIntoSweat, finishStage());
}

void Operation::soothe()
{
    const auto dab = [this] {
        PlayLevelSound("KVD_120621_V2TubeCreamSFX.mp3");
        injectionMark->run(fadeOut(1.0));
    };
    // The pad is not laid back on the tray, so this stands in for finishStage().
    const auto throwAway = sequence(slideOut({0, -1200}), [this] { fetchNextTool(); });
    creamPad->run(
        moveTo(0.5, {88, 761}), dab, wait(1.0), [this] { praise(); }, throwAway);
}

void Operation::wipeTummy()
{
    level.loopSound.start("KVD_120621_V1TowelRub.mp3");
    progress.bar->gain(1);
    // Each movement adds 1 to the bar, so a hundred of them add 100.
    if (++towelMoves < 100)
        return;
    rubbingDone();
    drips->stop();
    drips->hide();
    praise();
    towel->run(finishStage());
}

void Operation::fitSecondCuff()
{
    secondCuff.sprite->run(moveTo(0.5, {482, 483}));
    armNext(0.7);
}

void Operation::pumpAgain()
{
    secondCuff.pump([this] {
        praise();
        removeCuff(secondCuff);
    });
}

void Operation::squeezeCream()
{
    const auto creamLands = [this] {
        cream->show();
        level.burst(cream->position());
    };
    tube.sprite->run(
        moveTo(0.5, {625, 430}), [this, creamLands] { tube.squeeze(creamLands); }, wait(0.6), finishStage());
}

void Operation::rubCreamIn()
{
    Gen.ClearInstruction(&level);
    level.loopSound.start("KVD_120621_V1sauceapply.mp3");
    progress.bar->gain(kBarPerRub);
    // From full opacity, 255, the cream is down to 9 after 123 rubs, which passes the limit; the
    // faint rest is then cleared at once.
    cream->setOpacity(cream->opacity() - 2);
    if (cream->opacity() > 10)
        return;
    rubbingDone();
    cream->setOpacity(0);
    level.TipProbe->setPosition(ParkPos);
    level.burst(cream->position());
    // Arming is enough here: the finishStage() in squeezeCream() has already changed the tool, so
    // the pen is on the tray.
    armNext(0.3);
}

void Operation::drawLine()
{
    const Action stroke = glideThrough({{268, 501}, {368, 443}, {460, 431}, {517, 444}, {620, 507}});
    penLine->run(traceLine());
    pen->run(
        stroke, [this] { level.burst(penLine->position()); }, finishStage());
}

void Operation::openLine()
{
    const Action stroke = glideThrough({{279, 610}, {364, 548}, {420, 531}, {524, 534}, {644, 607}});
    // The same 0.5 s and 2 s as in traceLine(), so the pen's line fades while the opening appears.
    penLine->run(wait(0.5), fadeOut(2.0));
    opening->run(traceLine());
    knife->run(
        stroke, [this] { level.burst(opening->position()); }, finishStage());
}

void Operation::shineTorch()
{
    torch->run(moveTo(0.5, {547, 148}), [this] { blackout->run(fadeIn(0.5), [] { switchTo(kSearch); }); });
}

// Between stages.

void Operation::rubbingDone()
{
    level.endDrag();
    level.loopSound.stop();
    progress.finish();
}

void Operation::praise()
{
    level.burst(level.DropZone->position());
}

void Operation::removeCuff(const Cuff& worn)
{
    worn.sprite->run(tray.putBack(), wait(0.2), [this] { fetchNextTool(); });
}

Action Operation::finishStage()
{
    return sequence(tray.putBack(), [this] { fetchNextTool(); });
}

void Operation::fetchNextTool()
{
    // `next` is worked out while level.stage is still the stage being finished. Only the three
    // rubbing stages bring in the bar. The new stage is armed after the change, so the tool cannot
    // be taken early.
    const auto prepare = [this, next = following(level.stage)] {
        if (next == Stage::Swab || next == Stage::Towel || next == Stage::RubCreamIn)
            progress.comeIn();
    };
    tray.TraySwap(prepare, [this] { armNext(0.3); });
}

void Operation::armNext(Seconds delay)
{
    // Counts on from the stage at the time of the call, so a stage should come here only once,
    // when its work is done.
    level.armAfter(delay, following(level.stage));
}

} // namespace bw::birth
