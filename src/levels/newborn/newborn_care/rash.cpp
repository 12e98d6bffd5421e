/*
 * Keeps a hit box on each sore spot, with its opacity telling bare from covered, and shows or
 * fades the slots of the same number on the puppy's skeleton.
 */
#include "levels/newborn/newborn_care/rash.h"

#include "engine/text.h"
#include "toolkit/sounds.h"

#include <algorithm>

namespace bw::newborn_care {
namespace {

constexpr Vec2 kSpots[] = {{582, 642}, {549, 530}, {585, 464}};
constexpr int kBare = OpReady;
constexpr int kCovered = OpArmed;

} // namespace

Rash::Rash(Node* layer, Skeleton* puppy) : puppy_(puppy)
{
    for (const Vec2 spot : kSpots)
        spots_.push_back(Gen.GetHitBox(layer, spot));
}

void Rash::dab(const Node* nozzle)
{
    for (int number = 1; Sprite * spot : spots_) {
        if (spot->opacity() == kBare && nozzle->meets(spot)) {
            spot->setOpacity(kCovered);
            PlayLevelSound("KVD_120621_V2TubeCreamSFX.mp3");
            Gen.ShowSlot(puppy_, numbered("OP_%d", number));
        }
        // Counts covered spots too, so that the third spot shows OP_3 whatever the order of
        // dabbing.
        ++number;
    }
}

const Sprite* Rash::firstBareSpot() const
{
    const auto found = std::ranges::find(spots_, kBare, &Sprite::opacity);
    return found == spots_.end() ? nullptr : *found;
}

void Rash::heal()
{
    std::vector<Action> steps{wait(0.2)};
    for (int tenths = 9; tenths >= 0; --tenths) {
        // The alpha is copied, since the step runs after the loop has gone on: 0.9 first, 0 last.
        const auto fade = [this, alpha = static_cast<float>(tenths) / 10] {
            puppy_->setSlotsAlpha("OP_%d", 1, 3, alpha);
            puppy_->setSlotsAlpha("Res_%d", 1, 3, alpha);
        };
        steps.push_back(sequence(fade, wait(0.05)));
    }
    // The spot merely carries the sequence; what fades is the puppy's slots.
    spots_.front()->run(sequence(std::move(steps)));
}

} // namespace bw::newborn_care
