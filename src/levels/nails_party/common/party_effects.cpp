/*
 * Wraps the hint hand, particle and squash set-up that several scenes repeat.
 */
#include "levels/nails_party/common/party_effects.h"

#include <utility>

namespace bw::party {

void hopHand(Hand_Indication* hints, int index, Vec2 position, Seconds delay)
{
    hints->arrowHands[index]->setFlippedY(true);
    hints->Arrow2Indi(index, position, {.delay = delay});
}

Particles* addParticles(Node* parent, std::string_view file, Vec2 position, int z)
{
    auto* particles = parent->add<Particles>(file);
    particles->setPosition(position);
    particles->setZ(z);
    return particles;
}

Action squash()
{
    std::vector<Action> steps;
    // Ends on {1, 1}, whatever scale the node had before, so a node meant to stay at another scale
    // would lose it.
    for (const Vec2 scale : {Vec2{0.8, 1}, {1, 0.8}, {1, 1}, {1.1, 0.9}, {0.9, 1}, {1, 1}})
        steps.push_back(scaleTo(0.1, scale));
    return sequence(std::move(steps));
}

} // namespace bw::party
