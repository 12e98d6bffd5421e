// Newborn care: the puppy is in its basket, in the room that the child decorated. Eight tools are offered in turn:
// six are brought to their spot on the puppy, and the last two need only a tap.
#pragma once

#include "levels/newborn/common/clinic_props.h"
#include "levels/newborn/common/nursery.h"
#include "levels/newborn/common/two_row_tray.h"
#include "levels/newborn/newborn_care/baby_tools.h"
#include "levels/newborn/newborn_care/rash.h"
#include "toolkit/progress_panels.h"

namespace bw {

enum class NewbornCareStage { Listen, Temperature, EyeDrops, Cream, WipeNose, Inject, Diaper, Milk };

class View5 final : public Staged<NewbornCareStage> {
public:
    static ScenePtr createScene() { return makeScene<View5>("View5"); }

    View5();

private:
    using Stage = NewbornCareStage;

    /// A stage's tool and where it goes.
    struct Care {
        void (View5::*apply)() = nullptr;
        Vec2 target{};
        Sprite* tool = nullptr; ///< Null if a tap does it.
        Vec2 tip{0, 0};
        float tipScale = 1;
        float targetScale = 3;
    };

    Care care() const;
    Sprite* offeredIcon() const { return tray.icons()[static_cast<std::size_t>(stage)]; }
    void AllTouchSet() override;
    void touchBegan(Vec2 point) override;
    void carryTool();
    void toolMoved();

    void listenToHeart();
    void takeTemperature();
    void giveEyeDrops();
    void dabCream();
    void wipeNose();
    void inject();
    void putOnDiaper();
    void giveMilk();

    Callback react(std::string_view once, std::string_view thenLoop);
    Action goHome() const;
    Action finishStage();
    void praise();
    void praiseAndMoveOn();
    void bringSecondRow();

    Skeleton* addPuppyInBasket();

    // In drawing order.
    Nursery nursery{this, Nursery::Trimmings::Shown};
    Skeleton* puppy = addPuppyInBasket();
    TwoRowTray tray;
    Stethoscope stethoscope{this};
    newborn_care::Thermometer thermometer{this};
    newborn_care::EyeDrops eyeDrops{this};
    Sprite* tube = Gen.GetSprite(this, "KVD_120621_V5UTool4.png", ParkPos, {.rotation = -90});
    Sprite* towel = Gen.GetSprite(this, "KVD_120621_V2UTool4.png");
    Syringe syringe{this, -40};
    HeartMonitor monitor{*this, {153, 257}};
    TopProgressPanel progress{this, 5};

    newborn_care::Rash rash{this, puppy};
    Wiping runnyNose;
};

} // namespace bw
