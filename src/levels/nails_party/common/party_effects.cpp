#include "levels/nails_party/common/party_effects.h"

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

} // namespace bw::party
