/*
 * Plays the evening as a chain in which one step arms the next. The end of an animation or speech
 * calls armAfter() with a stage, AllTouchSet() readies that stage's object, and touchBegan() leads
 * the tap to the method that plays the step. `bin` and `cleaning` take their own touches, while
 * `bigClock` reports back through clockSet(). The intro, the clock and the final darkness share
 * `nightShade`.
 */
#include "levels/newborn/bedroom/view1.h"

#include "levels/newborn/common/speech_bubble.h"

namespace bw {
namespace {

constexpr std::string_view kOpenDoor = "KVD_120621_V1Door2.png";
constexpr std::string_view kDoorSound = "KVD_120621_V1Doorsound1.mp3";
constexpr std::string_view kFootsteps = "KVD_120621_V1Walking.mp3";

constexpr SpeechBubble kThanks{"KVD_120621_V1Popup3.png", "KVD_120621_V1PopupText1.png", {179, 676}, {0.03, 0.04}, 2};
constexpr SpeechBubble kSleepy{"KVD_120621_V1Popup3.png", "KVD_120621_V1PopupText2.png", {179, 676}, {0.03, 0.04}, 2};
constexpr SpeechBubble kBedtime{"KVD_120621_V1Popup2.png", "KVD_120621_V1PopupText3.png", {561, 520}, {0.98, 0.024}, 2};

/// For a bubble: the mother's mouth moves for as long as she speaks.
Action spokenBy(Skeleton* mother, std::string_view voice, Seconds length)
{
    return speak(
        voice, length, [mother] { mother->loop("On_lipsing"); }, [mother] { mother->loop("On"); });
}

} // namespace

View1::View1()
    : Staged({.screenName = "Sleeping"}), thanksBubble(addSpeechBubble(this, kThanks)),
      sleepyBubble(addSpeechBubble(this, kSleepy)), bedtimeBubble(addSpeechBubble(this, kBedtime))
{
    // This must wait for the constructor's body, because it uses the popup, the shade and the bin,
    // which are built as members first.
    playIntro();
}

// Arming and touches.

void View1::AllTouchSet()
{
    switch (stage) {
    case Stage::BinLitter:
        return bin.arm();
    case Stage::Sweep:
    case Stage::Mop:
    case Stage::BrushWebs:
    case Stage::Wipe:
    case Stage::ScrubBricks:
        return cleaning.arm();
    case Stage::OpenDoor:
        return armTap(room.door, room.door->position());
    case Stage::CloseDoor:
        // The door is tapped twice in the evening. The second state lets touchBegan() tell closing
        // from opening.
        return armTap(room.door, {203, 614}, OpRearmed);
    case Stage::GoToBed:
        // The hint lies 200 above her position: after the walk to {127, 300} it is at {127, 500}.
        return armTap(room.roomMother, room.roomMother->position() + Vec2{0, 200});
    case Stage::LookAtClock:
        return armTap(room.wallClock, room.wallClock->position());
    case Stage::SetClock:
        return; // The clock's own face shows where the hands go.
    case Stage::LampOff:
        return armTap(room.lamp, room.lamp->position());
    }
}

void View1::armTap(Node* node, Vec2 hint, int state)
{
    // The opacity serves as the node's state, so fading an armed node would also change whether it
    // can be tapped.
    node->setOpacity(state);
    Gen.SetScaleInstruction(this, hint);
}

void View1::touchBegan(Vec2 point)
{
    // Only one stage's things are armed at a time, so at most one of these acts.
    bin.touch(point);
    cleaning.touch(point);
    bigClock.touch(point);
    if (pick(room.door, point))
        letMotherIn();
    else if (pick(room.door, point, OpRearmed))
        closeDoor();
    else if (pick(room.roomMother, point))
        putMotherToBed();
    else if (pick(room.wallClock, point))
        lookAtClock();
    else if (pick(room.lamp, point))
        switchLampOff();
}

// The evening.

void View1::playIntro()
{
    Skeleton* mother = Gen.GetSkeleton(introPopup, bedroom::kMother, {301, -4}, "On", {.scale = 1.5, .z = -1});
    // The shade holds for 4.7 s, the length of the speech, between its two fades.
    nightShade->run(fadeIn(0.5), wait(4.7), fadeOut(0.5));
    introPopup->run(spokenBy(mother, "KVD_120621_V1Pop1SFX.mp3", 4.7), [this] {
        bin.comeIn();
        armAfter(0.7, Stage::BinLitter);
    });
}

void View1::letMotherIn()
{
    PlayLevelSound(kDoorSound);
    room.door->setImage(kOpenDoor);
    room.roomMother->setZ(1);
    room.roomMother->loop("Walk");
    loopSound.start(kFootsteps);
    // The footsteps loop, so they have to be stopped when the two-second walk ends.
    room.roomMother->run(together(moveTo(2.0, {127, 300}), scaleTo(2.0, 0.6)), [this] {
        loopSound.stop();
        room.roomMother->loop("Idle_eb");
        armAfter(0.9, Stage::CloseDoor);
    });
}

void View1::closeDoor()
{
    room.door->setImage(bedroom::kClosedDoor);
    PlayLevelSound(kDoorSound);
    thanksBubble->run(speak("KVD_120621_V1Pop2SFX.mp3", 2.27), [this] {
        sleepyBubble->run(speak("KVD_120621_V1Pop3SFX.mp3", 1.25), [this] { armAfter(0.3, Stage::GoToBed); });
    });
}

void View1::putMotherToBed()
{
    // She is two skeletons, and from here on the speech and the sleep go to `bedMother`.
    room.roomMother->hide();
    room.bedMother->show();
    bedtimeBubble->run(spokenBy(room.bedMother, "KVD_120621_V1Pop4SFX.mp3", 4.83),
                       [this] { armAfter(0.3, Stage::LookAtClock); });
}

void View1::lookAtClock()
{
    // The shade stays dark behind the big clock until clockSet() fades it out.
    nightShade->run(fadeIn(0.5));
    bigClock.open();
}

void View1::clockSet()
{
    // The wall clock takes over the angles of the big clock's solution, so both show the same
    // time.
    room.minuteHand->setRotation(bedroom::BigClock::kMinuteAngle);
    room.hourHand->setRotation(bedroom::BigClock::kHourAngle);
    nightShade->run(fadeOut(1.0));
    // The delay equals the fade, so the lamp is armed when the room is clear again.
    armAfter(1.0, Stage::LampOff);
}

void View1::switchLampOff()
{
    room.lamp->setImage("KVD_120621_V1Lamp1.png");
    room.lampLight->hide();
    room.bedMother->loop("Sleeep");
    nightShade->run(fadeIn(0.5), [this] { celebrate(); });
}

} // namespace bw
