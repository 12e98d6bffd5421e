/*
 * Runs one round per scene, with the bone's opacity as the state of the search. Taps on covers
 * lead through coverTapped until the bone is Found, then takeBone and showOffBone end the round.
 * Meanwhile ProgressInc ticks once a second and may end it through runOutOfTime. The first round
 * hands over to a new scene, the second to the win popup.
 */
#include "levels/newborn/find_the_bone/mini_game2.h"

namespace bw {

using find_the_bone::GameClock;

namespace {

/// Kept in the bone's opacity.
enum BoneState : int { Covered = OpReady, Found = OpArmed, Taken = OpUsed, TooLate = 252 };

constexpr Seconds kIntroSpeech = 5.22;

} // namespace

MiniGame2::MiniGame2() : MiniGame("MiniGame2", {.resultTextAt = {384, 452}})
{
    ray->run(forever(rotateBy(3.0, 360)));
    if (firstRound)
        playIntro();
    else
        background->run(wait(0.5), [this] { startSearch(); });
}

void MiniGame2::playIntro()
{
    Sprite* sign = Gen.GetSprite(this, "KVD_120621_Mini2Popup.png", {384, 412}, {.scale = 0});
    Gen.GetSkeleton(sign, "KVD_120621_Mom_View1", {301, -4}, "On", {.scale = 1.5, .z = -1});

    dimmer->run(fadeIn(0.5), wait(kIntroSpeech), fadeOut(0.5));
    sign->run(uiSound("ZoomIn2.mp3"), popIn(), levelSound("KVD_120621_Mini2PopupSFX.mp3"), wait(kIntroSpeech),
              uiSound("ZoomOut1.mp3"), popOut(), [this] {
                  Gen.SetScaleInstruction(this, boxes.firstBox());
                  startSearch();
              });
}

void MiniGame2::startSearch()
{
    scheduleEvery("ProgressInc", 1.0, [this] { ProgressInc(); });
    unlockAfter(0.3);
}

// The search.

void MiniGame2::tapBoard(Vec2 point)
{
    // Tested before busy, so a bare bone can be taken while the last cover's lock still holds.
    if (hits(boxes.bone, point, Found))
        takeBone();
    else if (!busy && boxes.bone->opacity() == Covered && boxes.tapCover(point))
        coverTapped();
}

void MiniGame2::coverTapped()
{
    Gen.ClearInstruction(this);
    PlayUiSound(kTapSound);
    busy = true;
    unlockAfter(0.25);
    if (boxes.boneUncovered()) {
        boxes.bone->setOpacity(Found);
        // Above the ray, whose z is 1.
        boxes.bone->setZ(2);
        Gen.SetScaleInstruction(this, boxes.bone->position());
    }
}

void MiniGame2::takeBone()
{
    Gen.ClearInstruction(this);
    PlayUiSound(kTapSound);
    // Ends the tapping, and keeps a tick during the flight from calling runOutOfTime.
    boxes.bone->setOpacity(Taken);
    const Action flight = together(moveTo(0.5, kCentre), scaleTo(0.5, 1.7));
    boxes.bone->run(sequence(flight, [this] { showOffBone(); }), pulse(0.5, 1.5, 1.4));
}

void MiniGame2::showOffBone()
{
    dimmer->run(fadeIn(0.5));
    ray->show();
    stopClock();
    if (firstRound)
        background->run(wait(0.5), [] { goToSecondRound(); });
    else
        win();
}

void MiniGame2::goToSecondRound()
{
    // Set before createScene, as the new scene reads it once, while it is built.
    game.RSCENE_NO = 2;
    engine().scenes.replace(createScene(), 0.5);
}

// The clock and the end. Either ending rewinds the clock at once, since the child may leave by the top bar.

void MiniGame2::ProgressInc()
{
    clock.tick();
    if (GameClock::timeIsUp() && boxes.bone->opacity() != Taken)
        runOutOfTime();
}

void MiniGame2::stopClock()
{
    unschedule("ProgressInc");
}

void MiniGame2::runOutOfTime()
{
    Gen.ClearInstruction(this);
    // Neither test in tapBoard matches this value, so the board stays dead.
    boxes.bone->setOpacity(TooLate);
    busy = true;
    // A pending unlock would clear busy again.
    cancelUnlock();
    stopClock();
    GameClock::rewind();
    dimmer->run(fadeIn(0.5));
    failPopup.open();
}

void MiniGame2::win()
{
    GameClock::rewind();
    PlayLevelComplete();
    winPopup.open(wait(0.5));
}

void MiniGame2::onLeaving()
{
    // A game built from now on starts with the first round.
    game.RSCENE_NO = 1;
    clock.emptyBar();
}

} // namespace bw
