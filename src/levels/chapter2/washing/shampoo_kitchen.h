// The popup in which the child cooks shampoo from water, soap, green tea and an egg, and bottles it.
#pragma once

#include "levels/chapter2/washing/kitchen.h"
#include "levels/chapter2/washing/stage.h"

namespace bw::washing {

class ShampooKitchen {
public:
    explicit ShampooKitchen(Level& level);

    void open();
    /// For the stages from PourWater to CapOn.
    void arm();
    void touch(Vec2 point);

private:
    void takeJug();
    void takeSoap();
    void takePan();
    /// Its stand-in runs `use` when the finger meets the target.
    void takeFromShelf(Sprite* item, std::string_view carriedImage, const Node* target, Action use);

    // Actions for what was carried.
    Action pourWater();
    Action addSoap();
    Action addTea();
    Action addEgg();
    Action standBottle();
    Action fillBottle();

    void lightStove();
    void cook();
    void takeCapOff();
    void putCapOn();
    void close();

    Level& level_;
    Sprite* popupShade;
    Node* kitchenPopup;
    Kitchen kitchen_;
    Sprite* CarrySprite;
    LoopSound stoveSound_;
};

} // namespace bw::washing
