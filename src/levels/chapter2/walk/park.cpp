/*
 * Plays the park scene from the dogs' arrival to the girl's way out. The constructor starts all
 * the entrances and arms the stick once they are over. Carrying the stick to the drop zone at the
 * girl's hand sets off the rest by timed actions: she takes it, the dogs go back the way they
 * came, and she walks on.
 */
#include "levels/chapter2/walk/park.h"

#include <cmath>

namespace bw::walk {
namespace {

constexpr Vec2 kGirlsHand{504, 595};

/// The dogs are drawn facing right.
void face(Skeleton* dog, float direction)
{
    // Sets the scale to 1 or -1 by the sign alone: an approach of -900 mirrors the dog to face
    // left. Another horizontal scale would be lost.
    dog->setScaleX(std::copysign(1.0F, direction));
}

} // namespace

Park::Park(Level& owner) : level(owner)
{
    Gen.GetSprite(&level, "WQF_250520_V7_R2BG.png", kCentre);
    girl = Gen.GetSkeleton(&level, "WQF_250520_girl", {462, 637}, "Walk");
    bringDog("WQF_250520_p_3", {1570, 498}, -900);
    bringDog("WQF_250520_p_4", {-328, 314}, 500);
    bringDog("WQF_250520_p_5", {-217, 580}, 500);
    stick = Gen.GetSprite(&level, "WQF_250520_V7_Stick.png", {414, 118});
    CarrySprite = Gen.GetSprite(&level, "WQF_250520_V7_StickU.png");

    walkTo({462, 419}, [this] { girl->loop("Idle_eb"); });
    // The dogs wait 2 seconds and walk for 3, so they are in place at 5, after the girl's walk of
    // 3.
    level.armAfter(5.0, Stage::OfferStick);
}

void Park::bringDog(std::string_view name, Vec2 start, float approach)
{
    Skeleton* dog = Gen.GetSkeleton(&level, name, start, "Walk");
    face(dog, approach);
    dog->run(wait(2.0), moveBy(3.0, {approach, 0}), [dog] { dog->loop("angry"); });
    // The approach is kept so that shooDogs() can send the dog back over the same distance.
    walkDogs.push_back({dog, approach});
}

void Park::walkTo(Vec2 point, Callback onArrival)
{
    girl->loop("Walk");
    level.loopSound.start("WQF_250520_V5_GirlWalkSFX.mp3");
    girl->run(
        moveTo(3.0, point), [this] { level.loopSound.stop(); }, std::move(onArrival));
}

void Park::offerStick()
{
    level.DropZone->setPosition(kGirlsHand);
    stick->setOpacity(OpArmed);
    Gen.SetMoveInstruction(&level, stick->position(), kGirlsHand);
}

void Park::touchBegan(Vec2 point)
{
    if (!level.pick(stick, point))
        return;
    stick->hide();
    level.carry({.carried = CarrySprite,
                 .onMove =
                     [this](Vec2) {
                         // The stick is handed over as soon as it meets the zone, without waiting
                         // for the finger to lift.
                         if (level.tipMeets(level.DropZone))
                             handOverStick();
                     },
                 .onRelease = [this] { returnStick(); }});
}

void Park::handOverStick()
{
    level.endDrag();
    const Action intoHerHand = sequence(together(moveTo(0.5, kGirlsHand), scaleTo(0.5, 0.5)), place(ParkPos));
    // The wait of 3.7 seconds outlasts the dogs' retreat, 0.5 of pause and 3 of walking, so the
    // path is free when she sets off.
    CarrySprite->run(
        intoHerHand, [this] { shooDogs(); }, wait(3.7), [this] { walkOn(); });
}

void Park::returnStick()
{
    // The stick in the park reappears only when the carried one is back at its place.
    CarrySprite->run(FlyHome(stick->position()), [this] { stick->show(); });
    level.rearm();
}

void Park::shooDogs()
{
    girl->loop("Hit");
    for (const Dog& dog : walkDogs) {
        // Captures the dog by value, because this runs half a second later, when the loop variable
        // is gone.
        const auto turnTail = [dog] {
            face(dog.skeleton, -dog.approach);
            dog.skeleton->loop("Walk");
        };
        dog.skeleton->run(wait(0.5), turnTail, moveBy(3.0, {-dog.approach, 0}));
    }
}

void Park::walkOn()
{
    walkTo({462, 119}, [this] {
        girl->hide();
        level.celebrate();
    });
}

} // namespace bw::walk
