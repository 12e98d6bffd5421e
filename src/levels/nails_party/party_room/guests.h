// The four dogs at the party, as the makeover left them.
#pragma once

#include "levels/nails_party/common/party_dogs.h"

#include <array>
#include <span>

namespace bw::party {

class Guests {
public:
    explicit Guests(Node* layer);

    /// A balloon has popped: a bark, and the next dog in turn is happy for a second. At the sixth, all are.
    void ChangeAnimation();

private:
    void NormalAnimation();
    std::span<Skeleton* const> happyDogs() const;

    Node* layer;
    std::array<Skeleton*, 4> dogs{};
    int popCount = 0;
};

} // namespace bw::party
