// The party's second step: a cake rises onto the table, and the child gives it a decoration and then flowers.
#pragma once

#include "levels/nails_party/party_room/decorating_popup.h"

namespace bw::party {

class Cake {
public:
    /// `onDecorated` runs once the popup has closed.
    Cake(SalonLevel& level, Callback onDecorated);

    void begin();
    void touchBegan(Vec2 point);
    const Node* sprite() const { return cake; }

private:
    void pressDone();

    SalonLevel& level;
    Callback onDecorated;
    Sprite* cake;
    Sprite* cakeDecoration;
    Sprite* cakeFlower;
    DecoratingPopup cakePopup;
    DecoratingPopup::Trimming decorations{
        cakePopup, "TQB_decoration_B_%d.png", "TQB_decoration_%d.png", {cakeDecoration}};
    DecoratingPopup::Trimming flowers{cakePopup, "Flower_B_%d.png", "TQB_Flower_%d.png", {cakeFlower}};
    int cakeDoneCount = 0;
};

} // namespace bw::party
