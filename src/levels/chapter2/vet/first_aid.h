// Three thorns are plucked; then six sore spots get a drop and a plaster each, and time to heal.
#pragma once

#include "levels/chapter2/vet/kit.h"
#include "levels/chapter2/vet/room.h"

namespace bw::vet {

class FirstAid {
public:
    FirstAid(Level& level, const Room& room, Kit& kit);

    /// The plate for the thorns comes in together with the tweezers.
    void bringPlate();
    Vec2 platePlace() const { return plate_->position(); }
    /// The first spot that still needs the current stage's tool.
    Vec2 nextSpot() const;

    void pluckThorns();
    void dripOnSores();
    void plasterSore();

private:
    enum class Care { Thorn, Drop, Plaster, None };

    struct Sore {
        int number = 0;
        Sprite* mark = nullptr;
        Care needs = Care::Drop;
    };

    Sore* underTip(Care need);
    bool anyNeeds(Care need) const;
    void moveTweezers();
    void layThornDown();
    void letTweezersGo();
    void moveDropper();
    void stickPlaster(const Sore& sore);
    void waitForHealing();
    void heal();

    Level& level_;
    const Room& room_;
    Kit& kit_;
    std::vector<Sore> sores_;
    Sprite* plate_;
    std::vector<Sprite*> plateSpikes_;
    Sprite* heldThorn_ = nullptr; ///< Its picture on the plate, which is still hidden.
    Sprite* clockHand_ = nullptr;
};

} // namespace bw::vet
