/*
 * Lets the child choose toys from the tray until all four have been played with. choose switches
 * the tray off and starts the play; ball and teddy wait for two taps, the skateboard for one, and
 * the disc flies at once. Two skeletons stand for the puppy, one of them only for skating, and
 * just one is shown at a time. The plays meet again in endPlay, which restarts the idle animations
 * and checks whether the level is done.
 */
#include "levels/chapter2/play/rview4.h"

namespace bw {
namespace {

using play::Stage;
using play::TrickToy;

// Ball and teddy are both played by tapping the same skeleton, so its armed state tells which
// trick is due.
constexpr TrickToy kBall{.stage = Stage::TapForBall, .armed = OpArmed, .holding = "Ball_idle", .trick = "Ball_random"};
constexpr TrickToy kTeddy{
    .stage = Stage::TapForTeddy, .armed = OpRearmed, .holding = "Toy_idle", .trick = "Toy_random"};
constexpr int kTricksInAPlay = 2;

constexpr float kFarLane = 429;
constexpr float kNearLane = 229;
constexpr Vec2 kPuppyHome{400, kFarLane};
constexpr Vec2 kFacingRight{1, 1};
constexpr Vec2 kFacingLeft{-1, 1};

constexpr Vec2 kDiscHome{662, 95};
constexpr float kDiscAtHome = 0.2;

constexpr std::string_view kYap = "WQF_250520_Dog1SFX.mp3";
constexpr std::string_view kWoof = "WQF_250520_Dog2SFX.mp3";

} // namespace

RView4::RView4() : Staged(4)
{
    Gen.HideSlot(puppy, "Injurd");
    skatePuppy->hide();
    tray.TrayRise();
    randAnim.start();
    // The hint for choosing is given only here; later returns to ChooseToy just arm the tray.
    background->run(wait(0.6), [this] { Gen.SetScaleInstruction(this, tray.toolButtons[Ball]->position()); });
    armAfter(0.7, Stage::ChooseToy);
}

Skeleton* RView4::addPuppy(std::string_view namePattern)
{
    return Gen.GetSkeleton(this, numbered(namePattern, game.CHARNO), kPuppyHome, "Idle_eb");
}

Sprite* RView4::addDisc()
{
    Sprite* spinning =
        Gen.GetSprite(this, "WQF_250520_V4_Disc1.png", kDiscHome, {.scale = kDiscAtHome, .visible = false});
    // The disc spins from the start, even while hidden, so a throw only has to move it.
    spinning->run(forever(animate(0.1, numberedRange("WQF_250520_V4_Disc%d.png", 1, 2))));
    return spinning;
}

void RView4::AllTouchSet()
{
    switch (stage) {
    case Stage::ChooseToy:
        return setTray(OpArmed);
    case Stage::TapForBall:
        return awaitTap(puppy, kBall.armed, 50, 0);
    case Stage::TapForTeddy:
        return awaitTap(puppy, kTeddy.armed, 50, 0);
    case Stage::TapToSkate:
        // This area is so high up that a hand at the puppy's own position would point beneath it.
        return awaitTap(skatePuppy, OpArmed, 100, 100);
    }
}

void RView4::awaitTap(Skeleton* character, int armed, float areaAbove, float hintAbove)
{
    character->setOpacity(armed);
    // The tap area follows the character that is waiting, because touchBegan tests this area and
    // not the character's box.
    DropZone->setPosition(character->position() + Vec2{0, areaAbove});
    Gen.SetScaleInstruction(this, character->position() + Vec2{0, hintAbove});
}

void RView4::setTray(int state)
{
    for (Sprite* button : tray.toolButtons)
        button->setOpacity(state);
}

void RView4::touchBegan(Vec2 point)
{
    // The buttons come first, as they do not depend on the tap area. They answer only while
    // setTray has them armed.
    for (const Toy toy : {Ball, Skateboard, Teddy, Disc})
        if (pick(tray.toolButtons[toy], point))
            return choose(toy);
    if (busy || !DropZone->contains(point))
        return;
    if (takeTap(puppy, kBall.armed))
        doTrick(kBall);
    else if (takeTap(puppy, kTeddy.armed))
        doTrick(kTeddy);
    else if (takeTap(skatePuppy, OpArmed))
        ride();
}

/// Like `pick`, for a character whose tap area is not its own box.
bool RView4::takeTap(Skeleton* character, int armed)
{
    if (character->opacity() != armed)
        return false;
    PlayUiSound(kTapSound);
    Gen.ClearInstruction(this);
    // One step of opacity cannot be seen, but it no longer equals the armed state, so the same tap
    // cannot be taken twice.
    character->setOpacity(armed - 1);
    busy = true;
    return true;
}

void RView4::choose(Toy toy)
{
    setTray(OpUsed);
    randAnim.stop();
    if (toy == Disc)
        return throwDisc(); // It counts once it is caught.
    // Counted at the start of the play, but looked at only in endPlay, so the celebration does not
    // come before the play is over.
    played.set(toy);
    if (toy == Skateboard)
        mountSkateboard();
    else
        handOver(toy == Ball ? kBall : kTeddy);
}

void RView4::handOver(const TrickToy& toy)
{
    puppy->loop(toy.holding);
    armAfter(0.5, toy.stage);
}

void RView4::doTrick(const TrickToy& toy)
{
    puppy->playOnce(toy.trick);
    puppy->queueLoop(toy.holding);
    PlayLevelSound(kYap);
    puppy->run(wait(puppy->lengthOf(toy.trick)), [this] {
        // The first trick makes the count 1 and arms the same stage again; the second makes it 2
        // and ends the play. It is then reset for the next toy.
        if (++tapCount < kTricksInAPlay)
            return armAfter(0.5, stage);
        tapCount = 0;
        puppy->loop("Idle_eb");
        endPlay();
        armAfter(0.5, Stage::ChooseToy);
    });
}

void RView4::mountSkateboard()
{
    puppy->hide();
    // A ride ends with the puppy facing left, so a second one has to turn it back first.
    skatePuppy->setScale(kFacingRight);
    skatePuppy->show();
    randAnim2.start(2.0);
    armAfter(0.5, Stage::TapToSkate);
}

void RView4::ride()
{
    randAnim2.stop();
    // Runs on the background, beside the ride's own actions. Eight rounds of 3.16 seconds make
    // about 25, against 23 seconds and two pushes for the ride, so a change to one length calls
    // for a look at the other.
    background->run(repeat(8, sequence(levelSound(kYap), wait(1.36), levelSound(kWoof), wait(1.8))));

    // Each push moves the puppy for exactly as long as its animation lasts.
    const Seconds push = skatePuppy->lengthOf("Skateboard_1");
    const Action outAndBack = sequence(
        moveTo(push, {500, kFarLane}), [this] { skatePuppy->loop("Skateboard_2"); }, moveTo(3.0, {1000, kFarLane}),
        scaleTo(0.5, kFacingLeft), moveTo(5.0, {-500, kFarLane}));
    // The puppy left the far lane at x = -500 and enters the near one at the same x, so the jump
    // between lanes takes place at the end of the path.
    const Action passCloseBy = sequence(
        scaleTo(0.5, kFacingRight), place({-500, kNearLane}), moveTo(5.0, {100, kNearLane}),
        [this] { skatePuppy->queueLoop("Skateboard_1"); }, moveTo(push, {300, kNearLane}),
        [this] { skatePuppy->queueLoop("Skateboard_2"); }, moveTo(3.0, {1000, kNearLane}));
    // Ends at kPuppyHome, where the other skeleton has stayed, so the two can be exchanged on the
    // spot.
    const Action comeHome = sequence(scaleTo(0.5, kFacingLeft), place({1000, kFarLane}), moveTo(5.0, kPuppyHome),
                                     [this] { skatePuppy->loop("Idle_eb"); });

    skatePuppy->loop("Skateboard_1");
    skatePuppy->run(outAndBack, passCloseBy, comeHome, wait(0.5), [this] {
        skatePuppy->hide();
        puppy->show();
        endPlay();
        armAfter(0.3, Stage::ChooseToy);
    });
}

void RView4::throwDisc()
{
    // An earlier throw has left the disc parked and at full size.
    disc->setPosition(kDiscHome);
    disc->setScale(kDiscAtHome);
    disc->show();
    auto* trail = disc->add<Particles>("WQF_250520_V4_ChakkarPar.plist");
    trail->setPosition({105, 16});
    // Behind the disc, whose child it is, so it flies along.
    trail->setZ(-1);
    const Action fly = sequence(together(moveTo(1.0, {374, 478}), scaleTo(1.0, 1.0)), place(ParkPos));
    disc->run(
        fly, [this] { catchDisc(); }, wait(3.0), [this] { endPlay(); });
    armAfter(3.5, Stage::ChooseToy);
}

void RView4::catchDisc()
{
    PlayLevelSound(kYap);
    played.set(Disc);
    puppy->playOnce("Plate_1");
    puppy->queueOnce("Plate_2");
    puppy->queueLoop("Idle_eb");
}

void RView4::endPlay()
{
    randAnim.start();
    CheckAllPlayed();
}

void RView4::CheckAllPlayed()
{
    // Toys may be played again after the fourth, and levelDone keeps that from celebrating twice.
    if (!played.all() || levelDone)
        return;
    levelDone = true;
    celebrate();
}

} // namespace bw
