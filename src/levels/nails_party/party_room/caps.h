// The party's first step: a big cap rises, the child gives it a design, and one like it drops onto each dog.
#pragma once

#include "levels/nails_party/party_room/decorating_popup.h"

namespace bw::party {

class Caps {
public:
    /// `onWorn` runs as the last cap starts to drop.
    Caps(SalonLevel& level, Callback onWorn);

    void begin();
    void touchBegan(Vec2 point);

private:
    void CharacterCapCome();

    SalonLevel& level;
    Callback onWorn;
    std::vector<Sprite*> dogCap;
    std::vector<Sprite*> dogCapDesign;
    Sprite* mainCap;
    DecoratingPopup capPopup;
    DecoratingPopup::Trimming designs{capPopup, "TQB_D_Button_%d.png", "TQB_Design_%d.png", dogCapDesign};
};

} // namespace bw::party
