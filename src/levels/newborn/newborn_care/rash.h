// The newborn's three sore spots, and the cream that soothes them.
#pragma once

#include "toolkit/generator.h"

namespace bw::newborn_care {

class Rash {
public:
    Rash(Node* layer, Skeleton* puppy);

    /// Puts cream on every bare spot that the nozzle meets.
    void dab(const Node* nozzle);
    bool covered() const { return firstBareSpot() == nullptr; }
    /// Null once all are covered.
    const Sprite* firstBareSpot() const;
    /// The cream soaks in and takes the rash with it: 0.7 s.
    void heal();

private:
    Skeleton* puppy_;
    std::vector<Sprite*> spots_;
};

} // namespace bw::newborn_care
