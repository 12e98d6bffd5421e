/*
 * Seats the four dogs, gives two of them their chosen looks, and makes them react to pops.
 * ChangeAnimation must raise the count before happyDogs reads it, since the count alone decides
 * who is happy.
 */
#include "levels/nails_party/party_room/guests.h"

#include "engine/text.h"
#include "state/game_state.h"
#include "toolkit/generator.h"
#include "toolkit/salon_level.h"

namespace bw::party {
namespace {

struct Seat {
    Dog dog;
    Vec2 position;
    float scale;
};

/// From the back to the front.
constexpr Seat kSeats[] = {
    {Dog::Shaved, {148, 232}, 0.63},
    {Dog::Styled, {633, -3}, 0.82},
    {Dog::Pampered, {111, 23}, 0.73},
    {Dog::MadeUp, {364, 28}, 0.82},
};

constexpr std::string_view kIdle = "normal";
constexpr int kLastPop = 6;

constexpr std::size_t indexOf(Dog dog)
{
    // The values of Dog must run from 1 to 4 for this to stay inside `dogs`.
    return static_cast<std::size_t>(dog) - 1;
}

} // namespace

Guests::Guests(Node* layer) : layer(layer)
{
    for (const Seat& seat : kSeats) {
        Skeleton* dog = addDog(layer, seat.dog, seat.position, seat.scale, kIdle);
        dog->setTimeScale(0.3);
        // Stored by dog and not by seat, so the drawing order above can change without changing
        // whose turn comes first.
        dogs[indexOf(seat.dog)] = dog;
    }
    Gen.ShowSlot(dogs[indexOf(Dog::MadeUp)], numbered(kEyeShadowSlots, game.eyeShadhowStore));
    Gen.ShowSlot(dogs[indexOf(Dog::MadeUp)], numbered(kEyelashSlots, game.eyeLashStore));
    Gen.ShowSlot(dogs[indexOf(Dog::Styled)], numbered(kHairSlots, 1));
}

void Guests::ChangeAnimation()
{
    ++popCount;
    Dog_Idel_Sound();
    for (Skeleton* dog : happyDogs())
        dog->playOnce("happy");
    layer->scheduleAfter(1.0, [this] { NormalAnimation(); });
}

void Guests::NormalAnimation()
{
    for (Skeleton* dog : happyDogs())
        dog->loop(kIdle);
}

std::span<Skeleton* const> Guests::happyDogs() const
{
    const std::span<Skeleton* const> all = dogs;
    // Pop 1 gives index 0 and pop 4 index 3; pop 5 wraps round to 0, and pop 6 takes all four.
    return popCount == kLastPop ? all : all.subspan((popCount - 1) % all.size(), 1);
}

} // namespace bw::party
