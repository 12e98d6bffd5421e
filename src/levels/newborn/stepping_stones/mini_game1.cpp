/*
 * Turns taps into hops and carries out what each stone does. A tap starts jump, which scrolls the
 * water while the puppy leaps; land then records the stone and schedules its effects, which either
 * score or end in fail and a popup. Two locks hold off taps, busy and the water's opacity, and
 * both must be open for a hop.
 */
#include "levels/newborn/stepping_stones/mini_game1.h"

namespace bw {

using namespace stepping_stones;

namespace {

constexpr int kOpFailed = 250;
constexpr Seconds kJumpTime = 0.5;
constexpr Seconds kRestAfterJump = 0.05;
constexpr Seconds kNextStep = 0;

Action falling()
{
    return moveBy(0.5, {0, -500});
}

} // namespace

MiniGame1::MiniGame1()
    : MiniGame("MiniGame1", {.toolOffset = 140, .buttonOffset = 130, .resultTextAt = {380, 582}}),
      puppy(Gen.GetSkeleton(river.water, "KVD_20419_puppy_play", puppyPositionOn(kStartStone), "Jump_idle",
                            {.scale = 0.35}))
{
    Gen.HideSlot(puppy, "Jump"); // The trampoline.
    unlockAfter(0.5);
}

// Hopping.

void MiniGame1::tapBoard(Vec2 point)
{
    if (busy || river.water->opacity() != OpReady || !river.contains(point))
        return;
    // A tap exactly on the centre line chooses neither side.
    if (point.x > kCentre.x)
        jump(Column::Right);
    else if (point.x < kCentre.x)
        jump(Column::Left);
}

void MiniGame1::jump(Column column)
{
    const int target = stoneAbove(currentStone, column);
    busy = true;
    // Hopping off within half a second of landing saves the puppy from a cracked stone.
    unschedule("CrackStone");
    PlayLevelSound("KVD_31719_MNjump.mp3");

    river.water->setOpacity(OpArmed);
    river.water->run(moveBy(kJumpTime, {0, -kRowSpacing}), wait(kRestAfterJump), [this] {
        // A gap fails the game before this runs; setting OpReady regardless would wipe out the
        // failure.
        if (!failed())
            river.water->setOpacity(OpReady);
    });
    // The puppy is a child of the water, so it climbs one row while the water sinks by one, and
    // ends at the same height on the screen.
    puppy->run(jumpTo(kJumpTime, puppyPositionOn(target), 200), [this, target] { land(target); });
    // On the goal row no unlock follows, so busy stays set and the game takes no more hops.
    if (!isGoal(target))
        unlockAfter(kJumpTime + kRestAfterJump);
}

void MiniGame1::land(int stone)
{
    // A bomb goes off just after the next jump is allowed, and catches the puppy in the air.
    if (failed())
        return;
    // Set only on landing, so a bomb that goes off during the next hop still bursts on its own
    // stone.
    currentStone = stone;
    const Marks marks = marksOf(stone);
    if (marks.cracked)
        scheduleOnce("CrackStone", 0.5, [this] { CrackStone(); });
    if (marks.bomb)
        scheduleOnce("BombBlast", 0.1, [this] { BombBlast(); });
    if (marks.bone)
        scheduleOnce("BoneC", kNextStep, [this] { BoneC(); });
    if (marks.gap)
        scheduleOnce("BlankStone", kNextStep, [this] { BlankStone(); });
    if (isGoal(stone)) {
        PlayLevelComplete();
        showResult(winPopup);
    }
}

// What the stone under the puppy does.

void MiniGame1::BoneC()
{
    ++boneCount;
    river.burstAt(currentStone, "KVD_31719_MNPartBone.plist");
    PlayLevelSound("KVD_31719_MNBonecollect.mp3");
    river.bone(currentStone)->setOpacity(0);
    // The popups' counters are kept up to date too, so either can open at any moment with the
    // right numbers.
    for (ScoreDisplay& score : scores)
        score.show(boneCount);
}

void MiniGame1::CrackStone()
{
    fail();
    river.stone(currentStone)->hide();
    PlayLevelSound("KVD_31719_MNTtleBreck.mp3");
    river.burstAt(currentStone, "KVD_31719_MNPartCrack.plist");
    puppy->run(falling(), [this] { showResult(failPopup); });
}

void MiniGame1::BombBlast()
{
    fail();
    PlayLevelSound("KVD_31719_MNBlast.mp3");
    river.burstAt(currentStone, "KVD_31719_MNPartBomb.plist");
    river.stone(currentStone)->run(wait(0.25), bw::hide());
    puppy->run(wait(0.25), falling(), [this] { showResult(failPopup); });
}

void MiniGame1::BlankStone()
{
    fail();
    puppy->run(falling());
    showResult(failPopup);
}

// The end.

void MiniGame1::fail()
{
    river.water->setOpacity(kOpFailed);
    // A gap fails before the unlock from jump is due, so cancelling keeps busy set. A bomb can go
    // off after it, and then the water's opacity is what stops taps.
    cancelUnlock();
}

bool MiniGame1::failed() const
{
    return river.water->opacity() == kOpFailed;
}

void MiniGame1::showResult(ResultPopup& popup)
{
    dimmer->run(fadeIn(0.5));
    popup.open(uiSound("ZoomIn2.mp3"));
}

} // namespace bw
