/*
 * Takes a fixed set of foam spots from Bare to Covered with the can, and on to Shaved with the
 * trimmer. Each drag move places the particles and calls scanSpots, which works on the spots under
 * the probe and tells when the whole set has reached the wanted state. Only then does
 * finishRubbing offer the next tool, so the trimmer meets covered spots alone and the towel comes
 * last.
 */
#include "levels/nails_party/makeover/shave.h"

#include <algorithm>

namespace bw::party {
namespace {

constexpr Vec2 kSpots[] = {{229, 584}, {268, 561}, {240, 547}, {279, 533}, {307, 511}, {338, 497},
                           {381, 493}, {418, 505}, {454, 524}, {468, 562}, {504, 579}, {495, 546}};
constexpr int kFoamPerMove = 5;
// A spot takes 46 moves of this size with either tool, so twelve spots add 12 * 46 * 0.185, about
// 102 percent. Changing the number of spots or the foam step calls for a new value here.
constexpr double kBarPerMove = 0.185;

} // namespace

Shave::Shave(Salon& salon)
    : ToolVisit(salon, Dog::Shaved, {"TQB_Shaving_Cream_Thumb.png", "TQB_trimmer_Thumb.png", "TQB_Towel_Thumb.png"})
{
    Gen.ShowSlot(dog, kBeardSlot);
}

std::vector<Shave::Spot> Shave::addSpots()
{
    std::vector<Spot> spots;
    for (const Vec2 place : kSpots)
        spots.push_back({Gen.GetSprite(&level, "TQB_From1.png", place, {.opacity = 0})});
    return spots;
}

ToolVisit::Tool Shave::tool(int number)
{
    if (number == 1)
        return {.sprite = foamCan,
                .home = kFirstThumb,
                .tip = {43, 78},
                .hum = "Orvan_spray.mp3",
                .fillsBar = true,
                .onTaken = [this] { pointAtBeard(); },
                .onMove = [this] { spray(); },
                .onPutDown = [this] { sprayParticle->setPosition(kAside); }};
    if (number == 2)
        return {.sprite = trimmer,
                .home = kSecondThumb,
                .tip = {-20, 90},
                .hum = "Trimmer.mp3",
                .fillsBar = true,
                .onTaken = [this] { switchTrimmerOn(); },
                .onMove = [this] { trim(); },
                .onPutDown = [this] { switchTrimmerOff(); }};
    return towel(foamTarget, kLatherSlot, [this] { pointAtBeard(); });
}

void Shave::pointAtBeard() const
{
    hopHand(level.hints, 1, {416, 545});
}

bool Shave::scanSpots(void (Shave::*work)(Spot&), Skin wanted)
{
    for (Spot& spot : foamSpots) {
        if (!spot.foam->meets(salon.probe))
            continue;
        salon.hideHands();
        if (spot.skin != wanted)
            (this->*work)(spot);
    }
    // Spots away from the probe count too, so the answer turns true only on the move that finishes
    // the last one.
    return std::ranges::all_of(foamSpots, [wanted](const Spot& spot) { return spot.skin == wanted; });
}

// The foam can.

void Shave::spray()
{
    sprayParticle->setPosition(salon.probe->position());
    if (!scanSpots(&Shave::spraySpot, Skin::Covered))
        return;
    Gen.HideSlot(dog, kBeardSlot);
    finishRubbing(foamTarget->position());
}

void Shave::spraySpot(Spot& spot)
{
    // Opacity climbs from 0 to 230 in 46 moves; the 47th finds it above 225 and completes the
    // spot.
    if (spot.foam->opacity() <= 225) {
        spot.foam->setOpacity(spot.foam->opacity() + kFoamPerMove);
        salon.fillBar(kBarPerMove);
        return;
    }
    spot.skin = Skin::Covered;
    spot.foam->setOpacity(255);
    spot.foam->run(pulse(0.5, 0.9, 1));
}

// The trimmer.

void Shave::switchTrimmerOn()
{
    pointAtBeard();
    trimmer->run(forever(animate(0.1, {"TQB_trimmer_1.png", "TQB_trimmer_2.png"})));
}

void Shave::switchTrimmerOff()
{
    // The particles have no end of their own, so they are moved out of sight rather than stopped.
    trimParticle->setPosition(kAside);
    trimmer->stopActions();
    // The animation can be stopped on either picture.
    trimmer->setImage("TQB_trimmer_1.png");
}

void Shave::trim()
{
    trimParticle->setPosition(trimmer->position() + Vec2{-20, 78});
    if (!scanSpots(&Shave::trimSpot, Skin::Shaved))
        return;
    Gen.ShowSlot(dog, kLatherSlot);
    finishRubbing(foamTarget->position());
}

void Shave::trimSpot(Spot& spot)
{
    // From 255 the 46th move leaves 25, and the 47th clears the spot.
    if (spot.foam->opacity() >= 30) {
        spot.foam->setOpacity(spot.foam->opacity() - kFoamPerMove);
        salon.fillBar(kBarPerMove);
        return;
    }
    spot.skin = Skin::Shaved;
    spot.foam->setOpacity(0);
    // Each spot adds an equal share, a twelfth, so the alpha has risen by 1 in all when the last
    // one is shaved, which is the lather the towel then wipes.
    dog->setSlotAlpha(kLatherSlot, dog->slotAlpha(kLatherSlot) + 1.0F / std::size(kSpots));
}

} // namespace bw::party
