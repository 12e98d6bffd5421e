// The party room, which the makeover opens: caps for the dogs, a cake, four gifts and six balloons. Each step
// is armed by its own things, and starts the next when it is done.
#pragma once

#include "levels/nails_party/party_room/balloons.h"
#include "levels/nails_party/party_room/cake.h"
#include "levels/nails_party/party_room/caps.h"
#include "levels/nails_party/party_room/gifts.h"
#include "levels/nails_party/party_room/guests.h"
#include "levels/nails_party/party_room/hammer.h"

namespace bw {

class PartyDecoration final : public SalonLevel {
public:
    static ScenePtr createScene() { return makeScene<PartyDecoration>("PartyDecoration"); }

    PartyDecoration();

private:
    void touchBegan(Vec2 point) override;
    void cheerPop();
    void wishHappyBirthday();
    void ViewComplte();

    // Within each z, in drawing order.
    Sprite* background = Gen.GetSprite(this, "TQB_BG.png", kCentre);
    party::Guests guests{this};
    Sprite* table = Gen.GetSprite(this, "TQB_Table.png", {384, 0}, {.z = 2});
    party::Caps caps{*this, [this] { cake.begin(); }};
    party::Cake cake{*this, [this] { gifts.GiftCome(); }};
    party::Gifts gifts{*this, [this] { balloons.HammerParticleMethod(); }};
    party::Balloons balloons{*this, [this] { cheerPop(); }, [this] { wishHappyBirthday(); }};
    Sprite* birthdayText = Gen.GetSprite(this, "TQB_Brithday_Text.png", {384, 800}, {.scale = 0, .z = 5});
    Sprite* hText = Gen.GetSprite(this, "TQB_H_Text.png", {384, 760}, {.scale = 0, .z = 5});
    party::Hammer hammer{*this, cake.sprite(), [this] { balloons.HammerParticleMethod(); }};
    // The room keeps these and never shows them: the shape stays hidden, and the bar off the screen.
    Sprite* whiteShape =
        Gen.GetSprite(this, "TQB_White_Shape.png", {399, 233 - game.ToolPosI5}, {.z = 3, .visible = false});
    Sprite* progressBack = Gen.GetSprite(this, "Progressbar_Back.png", {-200, 464}, {.z = 1});
    ProgressBar* progressBar = addSideBarFill(progressBack);

    static ProgressBar* addSideBarFill(Sprite* back);
};

} // namespace bw
