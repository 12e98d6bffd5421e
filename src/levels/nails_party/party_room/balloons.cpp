/*
 * Six balloons, two of each colour, are popped one by one. The first three fly in on a timetable,
 * and each of the first three pops sends a spare up to the spot that came free. `count` drives it
 * all: which spare rises, which burst is shown and when the step ends. A balloon's opacity tells
 * whether it can still be popped.
 */
#include "levels/nails_party/party_room/balloons.h"

#include "levels/nails_party/common/party_effects.h"
#include "levels/nails_party/party_room/below_screen.h"

#include <utility>

namespace bw::party {
namespace {

struct Flight {
    float fromX;
    Seconds delay;
    Vec2 to;
};

constexpr Flight kFlights[] = {{205, 1.3, {257, 636}}, {392, 2.5, {451, 794}}, {607, 3.2, {617, 560}}};
// The third balloon starts at 3.2 s and flies for 1.5 s.
constexpr Seconds kAllArrived = 4.7;
constexpr Vec2 kSparesWait{1030, 455};

/// By the number of balloons popped.
constexpr std::string_view kBursts[] = {"VQ_Ballon_pop.plist", "BaloonStar4.plist", "VQ_Ballon_pop.plist",
                                        "BaloonStar4.plist",   "BaloonStar3.plist", "BaloonStar4.plist"};

Action bursting(int colour)
{
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 5; ++frame)
        frames.push_back(numbered("TQB_Balloon_%d_%d.png", colour, frame));
    return animate(0.1, frames);
}

} // namespace

Balloons::Balloons(SalonLevel& level, Callback onPop, Callback onLastBurst)
    : level(level), onPop(std::move(onPop)), onLastBurst(std::move(onLastBurst))
{
    // Balloons 0 to 2 fly first, and 3 to 5 are spares in the same colours. The anchor is at the
    // bottom, so the offsets added to a balloon's position elsewhere point up into its body.
    for (int k = 0; k < kBalloons; ++k)
        balloon[k] = Gen.GetSprite(&level, numbered("TQB_Balloon_%d.png", k % kColours + 1),
                                   k < kColours ? belowScreen(kFlights[k].fromX) : kSparesWait, {.anchor = {0.5, 0}});
}

void Balloons::HammerParticleMethod()
{
    for (int k = 0; k < kColours; ++k)
        balloon[k]->run(wait(kFlights[k].delay), moveTo(1.5, kFlights[k].to));
    for (Sprite* each : balloon)
        each->run(rock(0.5, {-3, 3}));
    level.scheduleAfter(kAllArrived, [this] { pointAtNext(); });
    level.touchmanage(kAllArrived);
}

void Balloons::touchBegan(Vec2 point)
{
    for (int k = 0; k < kBalloons; ++k)
        if (hits(balloon[k], point, OpReady))
            return pop(k);
}

void Balloons::pop(int index)
{
    Sprite* popped = balloon[index];
    PlaySalonSound("baloon_pop.mp3");
    level.hints->HideArrow2(index + 1);
    level.hints->HideArrow1();
    // No longer `OpReady`, so a second tap during the burst does not count as another pop.
    popped->setOpacity(OpArmed);
    popped->run(bursting(index % kColours + 1), hide());
    lastPopped = popped;

    // Spares go in order and not by colour: the first pop sends balloon 3 and the third sends
    // balloon 5. It rises straight up, from below the popped one.
    if (++count <= kColours) {
        Sprite* spare = balloon[kColours + count - 1];
        spare->setPosition({popped->position().x, -200});
        spare->run(moveTo(2.0, popped->position()));
    }
    level.scheduleAfter(0.1, [this] { BaloonParticleMethod(); });
    onPop();
    // 2.2 s lets a spare finish its rise of 2.0 s before the hand points at it.
    if (count < kBalloons)
        return level.scheduleAfter(2.2, [this] { pointAtNext(); });
    level.hints->HideHand();
    level.scheduleAfter(0.1, onLastBurst);
    level.touchmanage(2.0);
}

void Balloons::BaloonParticleMethod()
{
    PlaySalonSound("magic-chime-01.mp3");
    // Runs after a pop has raised `count`, so the index goes from 0 to 5.
    addParticles(&level, kBursts[count - 1], lastPopped->position() + Vec2{0, 100}, 5);
}

void Balloons::pointAtNext() const
{
    // Quick pops each ask for the hand, and its hops would add up.
    level.hints->HideArrow1();
    // Never points at a spare that still waits: the first three are looked at first, and once they
    // are all popped, each spare has been sent up.
    for (const Sprite* each : balloon)
        if (each->opacity() == OpReady)
            return level.hints->Arrow1Indi(each->position() + Vec2{0, 50}, {});
}

} // namespace bw::party
