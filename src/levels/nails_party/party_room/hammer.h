// A toy hammer that, struck above the cake, sends the balloons up early. Nothing brings it into the room, so it
// is in play only with a pack whose picture of it is tall enough to be reached.
#pragma once

#include "toolkit/salon_level.h"

namespace bw::party {

class Hammer {
public:
    /// `onBlow` runs at the end of each of its three swings.
    Hammer(SalonLevel& level, const Node* cake, Callback onBlow);

    void touchBegan(Vec2 point);

private:
    void follow(Vec2 finger);
    void putBack();

    SalonLevel& level;
    const Node* cake;
    Callback onBlow;
    Vec2 homePos;
    Sprite* hammer;
    Sprite* TipProbe;
    bool struck = false;
};

} // namespace bw::party
