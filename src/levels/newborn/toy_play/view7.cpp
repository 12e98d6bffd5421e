/*
 * Lets the child pick toys in any order and runs each one's play. A button tap reaches event,
 * which clears away the last toy and calls the play method; that ends in armAfter, with either a
 * follow-up stage or None. For a follow-up, AllTouchSet arms the drop zone and a tap there runs
 * the stage's method from spot. Two things hold off the toy list: busy, and any action running on
 * the background, which serves as a timer.
 */
#include "levels/newborn/toy_play/view7.h"

namespace bw {
namespace {

// Must match the number of values in Toy, since Com compares it with the toys tried.
constexpr int kToys = 8;
constexpr Vec2 kHome{384, 99};
/// The trampoline's animations lift the puppy, so its skeleton stands lower for them.
constexpr Vec2 kUnderTrampoline{384, -51};
/// How long a toy without a follow-up plays before another can be chosen.
constexpr Seconds kShortestPlay = 2.0;

} // namespace

View7::View7()
    : Staged({.screenName = "Activity"}),
      toys(this, {23, 0}, "KVD_120621_V7Tool%d.png", kToys, [this](int number) { event(static_cast<Toy>(number)); }),
      puppy(Gen.GetSkeleton(this, "KVD_20419_puppy_play", kHome, "Idle_eb_happy"))
{
    armAfter(0.75, Stage::None);
}

// Arming and touches.

View7::Spot View7::spot() const
{
    // Indexed by stage, so the rows follow ToyFollowUp. The row for None has no method, and
    // callers must rule None out before using onTap.
    constexpr Spot kByStage[] = {
        {},
        {{408, 122}, 254, &View7::kickBall},
        {{424, 225}, 252, &View7::bounce},
        {{597, 164}, 250, &View7::openBox},
    };
    return kByStage[static_cast<int>(stage)];
}

void View7::AllTouchSet()
{
    if (stage == Stage::None)
        return;
    DropZone->setPosition(spot().position);
    DropZone->setOpacity(spot().armed);
    Gen.SetScaleInstruction(this, spot().position);
}

void View7::touchBegan(Vec2 point)
{
    if (!busy && chooser.buttonHit(point)) {
        openChooser();
    } else if (!busy && stage != Stage::None && hits(DropZone, point, spot().armed)) {
        tapSpot();
    } else {
        // Reached even while busy, so bubbles can be popped during a play, and the pictures can be
        // tapped although openChooser leaves busy set.
        bubbles.popAt(point);
        chooser.chooseAt(point);
    }
}

void View7::onNext()
{
    loopSound.stop();
    Staged::onNext();
}

void View7::tapSpot()
{
    Gen.ClearInstruction(this);
    busy = true;
    // One below the armed value no longer matches what touchBegan asks for. The armed values are
    // two apart, so a used 254 becomes 253 and never equals another stage's 252.
    DropZone->setOpacity(spot().armed - 1);
    (this->*spot().onTap)();
}

void View7::openChooser()
{
    Gen.ClearInstruction(this);
    busy = true; // For good.
    toys.disable();
    chooser.open();
}

// Choosing a toy.

bool View7::takesToyTaps() const
{
    const bool quitPopupComing = UI_Level->opacity() != OpReady;
    return !busy && background->runningActions() == 0 && !quitPopupComing;
}

void View7::event(Toy toy)
{
    if (!takesToyTaps())
        return;
    // Some plays, such as the ball and the bubbles, start no loop of their own, so the last toy's
    // sound has to end here.
    loopSound.stop();
    PlayUiSound(kButtonSound);
    busy = true;
    // Only a toy's first try schedules the check, so replaying toys after all eight are done does
    // not celebrate again.
    if (tried.insert(toy).second)
        scheduleOnce("Com", 0.5, [this] { Com(); });
    tidyUpFor(toy);
    // Comes after tidying up, because the burst is placed by the puppy's position: back at kHome,
    // it appears at 384, 299.
    praise();
    play(toy);
}

void View7::tidyUpFor(Toy toy)
{
    Gen.ClearInstruction(this);
    if (toy != Toy::Radio)
        radio.switchOff();
    if (toy != Toy::Car)
        car->hide();
    if (toy != Toy::Trampoline)
        puppy->setPosition(kHome);
}

void View7::praise()
{
    burst(puppy->position() + Vec2{0, 200});
}

void View7::play(Toy toy)
{
    switch (toy) {
    case Toy::Drum:
        return beatDrum();
    case Toy::Ball:
        return fetchBall();
    case Toy::Radio:
        return danceToRadio();
    case Toy::Car:
        return watchCar();
    case Toy::Trampoline:
        return climbOnTrampoline();
    case Toy::JackInTheBox:
        return sniffAtBox();
    case Toy::Rattle:
        return shakeRattle();
    case Toy::Bubbles:
        return blowBubbles();
    }
}

void View7::Com()
{
    if (tried.size() < kToys)
        return;
    background->run(wait(1.0)); // Until the confetti.
    celebrate();
}

// The plays.

void View7::beatDrum()
{
    loopSound.start("KVD_20419_Drum.mp3");
    puppy->playOnce("Durm");
    puppy->queueLoop("Durm2");
    armAfter(kShortestPlay, Stage::None);
}

void View7::fetchBall()
{
    puppy->loop("Ball");
    awaitBall("Ball");
}

// Arms the same stage again through awaitBall, so the ball can be kicked any number of times.
void View7::kickBall()
{
    PlayLevelSound("KVD_20419_VQHit.mp3");
    puppy->playOnce("Ball4");
    awaitBall("Ball4");
}

/// After the opening animation the ball comes to rest at the puppy's paws, ready for a kick.
void View7::awaitBall(std::string_view opening)
{
    // Running the wait on the background also keeps other toys from being chosen, whose animation
    // the queued ones would otherwise disturb.
    background->run(wait(puppy->lengthOf(opening)), [this] {
        puppy->queueOnce("Ball2");
        puppy->queueLoop("Ball3");
    });
    // Covers the opening, the roll to rest and one round of the loop that follows.
    armAfter(puppy->lengthOf(opening) + puppy->lengthOf("Ball2") + puppy->lengthOf("Ball3"), Stage::KickBall);
}

void View7::danceToRadio()
{
    puppy->loop("Random_1");
    radio.switchOn();
    loopSound.start("KVD_20419_VQ_Radio.mp3");
    armAfter(kShortestPlay, Stage::None);
}

void View7::watchCar()
{
    loopSound.start("KVD_20419_VQ_trucksound.mp3");
    car->show();
    puppy->loop("Car");
    armAfter(kShortestPlay, Stage::None);
}

void View7::climbOnTrampoline()
{
    // The puppy stays low through the bounce as well; tidyUpFor puts it back when another toy is
    // chosen.
    puppy->setPosition(kUnderTrampoline);
    loopThenArm("Jump_idle", Stage::Bounce);
}

void View7::bounce()
{
    loopSound.start("KVD_20419_VQ_jumpsound.mp3");
    loopThenArm("Jump", Stage::None);
}

void View7::sniffAtBox()
{
    loopThenArm("Toy_2_2", Stage::OpenBox);
}

void View7::openBox()
{
    loopSound.start("KVD_20419_VQ_woosound.mp3");
    loopThenArm("Toy_2_3", Stage::None);
}

void View7::shakeRattle()
{
    loopSound.start("KVD_20419_VQ_junjuna.mp3");
    puppy->loop("Toy_2");
    armAfter(kShortestPlay, Stage::None);
}

void View7::blowBubbles()
{
    puppy->loop("Bubbels2");
    bubbles.blow();
    // The stage is armed after 2 seconds, but this action locks the toy list for all 6. Otherwise
    // the return to idle could cut into the next toy's animation.
    background->run(wait(6.0), [this] { puppy->loop("Idle_eb_happy"); });
    armAfter(kShortestPlay, Stage::None);
}

void View7::loopThenArm(std::string_view animation, Stage next)
{
    puppy->loop(animation);
    // Arms after one full round, while the animation itself goes on looping.
    armAfter(puppy->lengthOf(animation), next);
}

} // namespace bw
