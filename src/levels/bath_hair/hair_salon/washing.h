// The hair wash: shampoo foams it up, the shower rinses the foam into drops, and the dryer blows those away.
#pragma once

#include "levels/bath_hair/hair_salon/salon.h"

#include <vector>

namespace bw::hair {

// The default initialisers below make the tools and streams in declaration order, before the
// constructor's body runs, so reordering the members changes both what is drawn on top and which
// pointers are ready.
class Washing {
public:
    explicit Washing(Salon& salon);

    void touchShampoo(Vec2 point);
    void touchShowerTool(Vec2 point);
    void touchShowerHead(Vec2 point);
    void touchDryer(Vec2 point);

private:
    struct Drop {
        Sprite* water = nullptr; ///< Its opacity is how wet it is.
        Sprite* wetRing = nullptr;
    };

    std::vector<Drop> addDrops();

    void aimShampoo();
    void squeezeShampoo();
    void dropShampoo();

    void keepShowerClearOfTools();
    void rinse();
    void finishRinsing();
    void dropShower();

    void blow();
    void dryUp(const Drop& drop);
    void finishDrying();
    void dropDryer();
    void switchDryerOff();

    // Comes before the sprites, since their initialisers pass its address as the parent.
    Salon& salon;

    // In drawing order.
    Sprite* foam = Gen.GetSprite(&salon, "HSbubble.png", {436, 680}, {.opacity = 0});
    Sprite* shampooInUse = Gen.GetSprite(&salon, "HSShampoo_use.png", {75, 416}, {.visible = false});
    // Child of shampooInUse, which must therefore be declared first. The same goes for showerWater
    // with showerHead and for dryerAir with dryerInUse.
    Sprite* shampooDrop = Gen.GetSprite(shampooInUse, "HSshampoo_drop.png", {17, 116}, {.opacity = 0});
    Particles* bubbleStream = addStream(&salon, "Bubble_continur.plist", {436, 689});
    Sprite* showerHead = Gen.GetSprite(&salon, "HSshower_use.png", {506, 1983}, {.z = 10, .anchor = {0.5, 0.2}});
    Particles* showerWater = addStream(showerHead, "WY_shower_partical.plist", {85.09906, 15.828003}, -1);
    // Runs halfway through the members: addDrops() can use what is declared above, but the dryer's
    // pointers and dropsDried are not set yet.
    std::vector<Drop> drops = addDrops();
    Sprite* dryerInUse = Gen.GetSprite(&salon, "HS5_hair_dryer_use.png", {74, 676}, {.visible = false});
    Particles* dryerAir = addStream(dryerInUse, "dryer_particle.plist", {-5.800781, 41.507019});

    int dropsDried = 0;
};

} // namespace bw::hair
