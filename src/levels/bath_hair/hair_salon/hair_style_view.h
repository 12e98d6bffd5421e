// The hair salon: the child grows the puppy's hair, colours, washes, dries and curls it, and picks a hairband.
#pragma once

#include "levels/bath_hair/hair_salon/curling.h"
#include "levels/bath_hair/hair_salon/painting.h"
#include "levels/bath_hair/hair_salon/washing.h"

namespace bw {

class HairStyleView final : public hair::Salon {
public:
    static ScenePtr createScene() { return makeScene<HairStyleView>("HairStyleView"); }

    HairStyleView();

private:
    void touchBegan(Vec2 point) override;

    void touchHairbandTool(Vec2 point);
    void touchHairbandPanel(Vec2 point);
    void wear(int hairband);
    void closeHairbands();
    void View_End_Method();

    // In drawing order.
    hair::Painting painting{*this};
    hair::Washing washing{*this};
    hair::Curling curling{*this};
    Sprite* hairbandOnHead = Gen.GetSprite(this, "HShairband_0000_hairband5.png", {458, 673}, {.visible = false});
    Sprite* hairbandDoneButton = hair::addDoneButton(this);
};

} // namespace bw
