// The operation: the mother is made ready and falls asleep, and then a close-up of her takes ten more tools.
#pragma once

#include "levels/newborn/birth/instruments.h"
#include "levels/newborn/common/treatment.h"
#include "toolkit/progress_panels.h"

namespace bw::birth {

// Members are built in the order of their declaration, whatever the constructor's list says, and
// that order also stacks the pictures. An initialiser may therefore use only what stands above it:
// `cuffBand` needs `cuff`, and `guide` is given `tray`.
class Operation final : public SubScene {
public:
    Operation(Level& owner, TopProgressPanel& panel);

    void arm() override;
    void touchBegan(Vec2 point) override { guide.touchBegan(point); }
    void touchMoved(Vec2 point) override;

private:
    // Gives the current stage's row. The row for RubCreamIn is empty, so arm() must turn that
    // stage aside first.
    Treatment<Operation> treatment() const;
    void armCream();

    void fitCuff();
    void pump();
    void drink();
    void askForCurtain();
    void drawCurtain();
    void drawCurtainBack();
    void lookCloser();

    void listen();
    void swab();
    void inject();
    void soothe();
    void wipeTummy();
    void fitSecondCuff();
    void pumpAgain();
    void squeezeCream();
    void rubCreamIn();
    void drawLine();
    void openLine();
    void shineTorch();

    // Ends the drag, the sound and the bar of a rubbing stage but arms nothing; the caller must
    // still lead on.
    void rubbingDone();
    void praise();
    void removeCuff(const Cuff& worn);
    // Only builds the action. Nothing happens until a tool runs it as the last part of its
    // sequence.
    Action finishStage();
    void fetchNextTool();
    void armNext(Seconds delay);

    Skeleton* addRoomAndMother();
    Layer* addCloseUp();
    Particles* addDrips();
    ProgressBar* addLine(std::string_view image);
    Sprite* addTorch();

    // Held by reference, so the panel must outlive this sub-scene.
    TopProgressPanel& progress;

    // In drawing order.
    Skeleton* mother = addRoomAndMother();
    Sprite* curtain = Gen.GetSprite(&level, "KVD_120621_V3CurtainA1.png", kCentre);
    Sprite* notice = Gen.GetSprite(&level, "KVD_120621_V3MText.png", {384, 412}, {.scale = 0});
    Sprite* bubble;
    Sprite* dimmer = Gen.GetSprite(&level, "BlackBg.png", kCentre, {.opacity = 0});
    // Starts at scale 0 until lookCloser() pops it in. What is declared below lies on top of it.
    Layer* closeUp = addCloseUp();
    Particles* drips = addDrips();
    Sprite* tincture = Gen.GetSprite(&level, "KVD_120621_V3TincherDrop.png", {87, 755}, {.opacity = 0});
    ProgressBar* penLine = addLine("KVD_120621_V3CutLine.png");
    ProgressBar* opening = addLine("KVD_120621_V3Cut.png");
    ClinicTray tray;
    HeartMonitor monitor{level, {600, 802}};
    Sprite* injectionMark = Gen.GetSprite(&level, "KVD_120621_V3RedMark.png", {89, 764}, {.visible = false});
    Sprite* cream = Gen.GetSprite(&level, "KVD_120621_V2Cream.png", {378, 440}, {.visible = false});
    Cuff cuff;
    Sprite* cuffBand = Gen.GetSprite(cuff.sprite, "KVD_120621_V3UTool1Obj.png", {123, 406});
    JuiceBottle bottle{&level};
    Stethoscope stethoscope{&level};
    Sprite* swabStick = Gen.GetSprite(&level, "KVD_120621_V3UTool4.png");
    Syringe syringe{&level, 70};
    Sprite* creamPad = Gen.GetSprite(&level, "KVD_120621_V3UTool5.png");
    Sprite* towel = Gen.GetSprite(&level, "KVD_120621_V2UTool4.png");
    Cuff secondCuff;
    CreamTube tube{&level};
    Sprite* pen = Gen.GetSprite(&level, "KVD_120621_V3UTool9.png", ParkPos, {.rotation = -160});
    Sprite* knife = Gen.GetSprite(&level, "KVD_120621_V3UTool10.png", ParkPos, {.rotation = -160});
    Sprite* torch = addTorch();
    // Declared after the tools so that it covers them when shineTorch() fades it in.
    Sprite* blackout = Gen.GetSprite(&level, "KVD_120621_V3BlackBg.png", kCentre, {.opacity = 0});

    TreatmentGuide<Operation, Stage> guide{*this, level, tray};
    // Counts across drags, so putting the towel down loses no progress.
    int towelMoves = 0;
};

} // namespace bw::birth
