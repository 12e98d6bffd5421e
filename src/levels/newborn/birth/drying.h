// Drying: the puppy is here, with four wet spots for the towel. That ends the level.
#pragma once

#include "levels/newborn/birth/sub_scene.h"
#include "levels/newborn/common/clinic_tray.h"
#include "toolkit/idle_picker.h"
#include "toolkit/progress_panels.h"

namespace bw::birth {

class Drying final : public SubScene {
public:
    Drying(Level& owner, TopProgressPanel& panel);

    void arm() override;
    void touchBegan(Vec2 point) override;

private:
    struct WetSpot {
        Sprite* box = nullptr;
        std::string slot;
        // Falls from 1 to 0 and is also the alpha of the slot, so the drop fades as it is rubbed.
        float rubLevel = 1;

        bool wet() const { return rubLevel > 0; }
    };

    Skeleton* addRoomAndPuppy();
    void towelMoved();
    void rub(WetSpot& spot);
    void finish();

    TopProgressPanel& progress;
    // Built before the tray and the towel so that the room lies behind them. It may use only
    // `level`, since the members below do not exist yet; `frolics` in turn needs `puppy`.
    Skeleton* puppy = addRoomAndPuppy();
    ClinicTray tray;
    Sprite* towel = Gen.GetSprite(&level, "KVD_120621_V2UTool4.png");
    std::vector<WetSpot> spots;
    IdlePicker frolics{puppy, {"Lughf", "Random_2", "Idle_eb_happy"}};
};

} // namespace bw::birth
