// Mother care: the mother dog is at the clinic before the birth. A tray offers eleven tools in turn, and the
// child brings each to its spot on her.
#pragma once

#include "levels/newborn/common/clinic_props.h"
#include "levels/newborn/common/treatment.h"
#include "toolkit/progress_panels.h"

namespace bw {

// The stages in playing order. Their numbers index the table in View2::treatment(), so a new or
// moved stage needs its row there too.
enum class MotherCareStage {
    Listen,
    FitCuff,
    Pump,
    Inject,
    Towel,
    ColdPack,
    Drink,
    Cream,
    Scan,
    Tablet,
    DrinkAgain,
    Music,
};

// Members are built in the order they are declared, which sets both the drawing order and what a
// later one may use: pulseReading needs monitor, gauge needs cuff, and puppy needs scannerScreen.
// Arming and touches pass through guide, which calls back the treatment of the current stage.
class View2 final : public Staged<MotherCareStage> {
public:
    static ScenePtr createScene() { return makeScene<View2>("View2"); }

    View2();

private:
    using Stage = MotherCareStage;

    Treatment<View2> treatment() const;
    void AllTouchSet() override { guide.arm(treatment()); }
    void touchBegan(Vec2 point) override { guide.touchBegan(point); }
    void touchMoved(Vec2 point) override;
    void onNext() override;

    void listenToHearts();
    void fitCuff();
    void pump();
    void removeCuff();
    void inject();
    void wipeBrow();
    void coolBrow();
    void drink();
    void spreadCream();
    void scanTummy();
    void swallowTablet();
    void playMusic();

    void rubbingDone();
    void praise();
    // Builds the end of a tool's sequence; it does nothing until run.
    Action finishStage();
    void fetchNextTool();
    void prepare(Stage next);

    // Runs while mother is initialised, so it must not touch the members declared below her.
    Skeleton* addRoomAndMother();
    Skeleton* addUnbornPuppy();

    // In drawing order.
    Skeleton* mother = addRoomAndMother();
    Sprite* cream = Gen.GetSprite(this, "KVD_120621_V2Cream.png", {228, 275}, {.visible = false});
    ClinicTray tray;
    HeartMonitor monitor{*this, {620, 510}};
    Sprite* pulseReading = Gen.GetSprite(monitor.panel, "KVD_120621_V2UTool1Text1.png", {147, -31});
    Stethoscope stethoscope{this};
    Sprite* cuff = Gen.GetSprite(this, "KVD_120621_V2UTool2A1.png");
    PressureGauge gauge{cuff, {218, 306}, {603, 171}};
    Syringe syringe{this, -30};
    Sprite* towel = Gen.GetSprite(this, "KVD_120621_V2UTool4.png");
    Sprite* coldPack = Gen.GetSprite(this, "KVD_120621_V2UTool5.png");
    WaterBowl bowl{this};
    CreamTube tube{this};
    Sprite* scannerScreen = Gen.GetSprite(this, "KVD_120621_V2UTool8Obj.png", {1527, 344});
    Skeleton* puppy = addUnbornPuppy();
    Sprite* scanner = Gen.GetSprite(this, "KVD_120621_V2UTool8.png", ParkPos, {.anchor = {0.5, 0.89}});
    Sprite* tablet = Gen.GetSprite(this, "KVD_120621_V2UTool9.png");
    Sprite* musicToy = Gen.GetSprite(this, "KVD_120621_V2UTool10.png");
    TopProgressPanel progress{this};

    TreatmentGuide<View2, Stage> guide{*this, *this, tray};
    // Pump comes once in a game, so this is never set back.
    int pumpTaps = 0;
    // Lasts from one call of wipeBrow to the next and tells when the brow is dry.
    Wiping sweat;
};

} // namespace bw
