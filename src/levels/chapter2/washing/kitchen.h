// What stands on the shampoo kitchen's shelves and counter.
#pragma once

#include "toolkit/generator.h"

namespace bw::washing {

// The pointers lead to sprites placed under the popup node that the constructor is given.
struct Kitchen {
    static constexpr Vec2 kJugHome{258, 617};
    static constexpr Vec2 kPanHome{183, 291};
    /// In the bottle's space.
    static constexpr Vec2 kCapOn{133, 258};

    explicit Kitchen(Node* popup);

    // Changes knob and flame together, so that the two cannot disagree.
    void setStoveLit(bool lit) const;

    Sprite* jug = nullptr;
    Sprite* jugShade = nullptr;
    Sprite* jugWater = nullptr;
    Sprite* shelfBottle = nullptr;
    Sprite* eggPlate = nullptr;
    // Hidden while it is carried; the plate is what gets armed.
    Sprite* egg = nullptr;
    Sprite* greenTea = nullptr;
    Sprite* soapPlate = nullptr;
    Sprite* soap = nullptr;
    Sprite* stoveFlame = nullptr;
    Sprite* stoveKnob = nullptr;
    Sprite* pan = nullptr;
    // The pan's contents are its children, so they travel with it to the bottle.
    Sprite* panSoap = nullptr;
    Sprite* panTea = nullptr;
    Sprite* panEgg = nullptr;
    Sprite* panWater = nullptr;
    // Its position serves as a target even while it is hidden.
    Sprite* bottle = nullptr;
    Sprite* bottleCap = nullptr;

private:
    void stockShelves(Node* popup);
    void setUpCounter(Node* popup);
};

} // namespace bw::washing
