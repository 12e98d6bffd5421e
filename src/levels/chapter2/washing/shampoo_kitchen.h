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
    /// What the child does at the end of a drag.
    using Use = void (ShampooKitchen::*)();

    void armDrag(Sprite* item, const Node* target);
    void armCap(int state);
    void takeJug();
    void takePan();
    void takeFromShelf(Sprite* item, std::string_view carriedImage, const Node* probe, const Node* target, Use use);
    /// `use` comes when `probe` meets `target`; `goHome` runs on what is carried if the finger lifts before.
    void carry(Sprite* carried, const Node* probe, const Node* target, Use use, const Action& goHome);

    void pourWater();
    void lightStove();
    void addSoap();
    void addTea();
    void addEgg();
    void cook();
    void standBottle();
    void takeCapOff();
    void fillBottle();
    void putCapOn();
    void close();

    Action burstAt(Vec2 position) const;
    Action nextStageAfter(Seconds delay) const;

    Level& level_;
    Sprite* popupShade;
    Node* kitchenPopup;
    Kitchen kitchen_;
    Sprite* CarrySprite;
    LoopSound stoveSound_;
};

} // namespace bw::washing
