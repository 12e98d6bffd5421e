/*
 * Plays the operation on the leg inside a popup, one public method for a stage. The constructor
 * lays out the pictures of the whole operation, hidden, transparent or as empty progress lines,
 * and the methods reveal them as tools land. Most tools make one visit and leave through treat.
 * Screws, stitches and bandage turns are repeated: a counter picks the current item, and the
 * method arms its stage again until the last one brings the next tool. The closing step leaves the
 * tray lowered, already holding the tool for the paw.
 */
#include "levels/chapter2/vet/leg.h"

namespace bw::vet {
namespace {

constexpr std::string_view kCutterSound = "WQF_250520_V5_CutterSFX.mp3";

// The driver lands at driverOn, 107 below the screw's place, and backs off to driverOff when the
// screw is in.
struct Screw {
    Vec2 place{};
    Vec2 driverOn{};
    Vec2 driverOff{};
};
constexpr Screw kScrews[] = {{{337, 583}, {342, 476}, {342, 494}}, {{337, 481}, {342, 374}, {341, 393}}};

// Stitch and needle pass share an index, as do patch and roll pass below, so the lists must stay
// equally long.
constexpr Vec2 kStitches[] = {{335, 638}, {334, 580}, {335, 509}, {335, 453}};
constexpr Vec2 kPatches[] = {{377, 533}, {378, 542}, {377, 540}};

// The last pass of each ends over the tray.
constexpr Pass kNeedlePasses[] = {
    {{420, 626}, {451, 567}}, {{417, 567}, {452, 496}}, {{418, 498}, {450, 439}}, {{419, 438}, {315, 119}}};
constexpr Pass kRollPasses[] = {{{124, 646}, {401, 525}}, {{118, 567}, {362, 460}}, {{153, 448}, {315, 135}}};

} // namespace

Leg::Leg(Level& level, const Room& room, Kit& kit)
    : level_(level), room_(room), kit_(kit),
      injectionDot_(Gen.GetSprite(&level, "WQF_250520_V5_InjeDot.png", {328, 717}, {.visible = false}))
{
    // The injection mark is made after the kit's tools; this puts the syringe back on top of it.
    kit.tool(Stage::Inject)->bringToFront();

    Layer* popup = room.legPopup;
    Gen.GetSprite(popup, numbered("WQF_250520_V5_LegPopup%d.png", game.CHARNO), kCentre);
    legDrop_ = Gen.GetSprite(popup, "WQF_250520_V5_LPDrop.png", {335, 497}, {.visible = false});
    legDrop2_ = Gen.GetSprite(popup, "WQF_250520_V5_LPDrop2.png", {335, 537}, {.opacity = 0});
    dropLine_ = addLine("WQF_250520_V5_DLine.png", {335, 537});
    cutLine_ = addLine("WQF_250520_V5_LPCutted.png", {293, 555});
    legInjury_ = Gen.GetSprite(popup, "WQF_250520_V5_LPInjury.png", {378, 539}, {.visible = false});
    legPlate_ = Gen.GetSprite(popup, "WQF_250520_V5_LPPlate.png", {336, 543}, {.visible = false});
    for (const Screw& screw : kScrews)
        legScrews_.push_back(Gen.GetSprite(popup, "WQF_250520_V5_Screw1.png", screw.place, {.visible = false}));
    for (const Vec2 spot : kStitches)
        stitches_.push_back(Gen.GetSprite(popup, "WQF_250520_V5_Stiches.png", spot, {.opacity = 0}));
    for (int number = 1; const Vec2 spot : kPatches)
        legPatches_.push_back(
            Gen.GetSprite(popup, numbered("WQF_250520_V5_LPPato%d.png", number++), spot, {.opacity = 0}));
}

ProgressBar* Leg::addLine(std::string_view image, Vec2 position) const
{
    ProgressBar* line = Gen.GetVerticalProgress(room_.legPopup, image, position);
    line->setRotation(180); // So that it grows downwards.
    return line;
}

Action Leg::treat(Vec2 landing, const Action& treatment)
{
    return sequence(moveTo(0.5, landing), treatment, kit_.burst(), kit_.putAway());
}

// For tools that work by taps. The stage is read as the landing starts, and the following one is
// armed 0.7 seconds later, 0.2 after the tool has arrived. The icon stays hidden until the last
// tap's sequence deals with it.
Action Leg::rest(Vec2 landing, std::string_view sound)
{
    const Action armTaps = [this] { level_.armAfter(0.7, following(level_.stage)); };
    return sequence(armTaps, moveTo(0.5, landing), levelSound(sound));
}

// Getting at the bone.

void Leg::inject()
{
    // Runs on the dot itself, so the syringe empties at the same time.
    const Action prick = [this] { injectionDot_->run(show(), wait(1.2), hide()); };
    const Action empty = animate(0.3, {"WQF_250520_V5_Injec4.png", "WQF_250520_V5_Injec3.png",
                                       "WQF_250520_V5_Injec2.png", "WQF_250520_V5_Injec1.png"});
    kit_.bringTip(treat({328, 717}, sequence(prick, levelSound("WQF_250520_V5_InjecSFX.mp3"), empty)));
}

void Leg::drip()
{
    const Action drop = sequence([this] { legDrop_->show(); }, squeeze(0.3));
    // putAway has just started the swap, so 0.9 seconds brings the panel in as the tray rises with
    // the swab.
    kit_.bringTip(sequence(treat({486, 539}, drop), [this] { kit_.bringPanel(0.9); }));
}

// Two pictures cross over: the drop loses 2 of its opacity in a move while the spread lotion gains
// 2. After 123 moves the second stands at 246; it is set to full and fades away.
void Leg::swab()
{
    kit_.carry([this] {
        if (!kit_.tool()->meets(legDrop_))
            return;
        legDrop2_->setOpacity(legDrop2_->opacity() + 2);
        if (kit_.wipe(legDrop_)) {
            legDrop2_->setOpacity(255);
            legDrop2_->run(fadeOut(1.0));
        }
    });
}

// The line fills on its own sprite in the same second in which the tool travels down from 788 to
// 543, so the two keep pace.
void Leg::markLine()
{
    const Action draw = [this] { dropLine_->run(fillTo(1.0, 100)); };
    kit_.bringWhole(treat({380, 788}, sequence(levelSound(kCutterSound), draw, moveTo(1.0, {380, 543}), wait(0.2))));
}

void Leg::cutLine()
{
    const Action cut = [this] {
        cutLine_->run(fillTo(1.0, 100));
        // The drawn line fades while the cut replaces it.
        dropLine_->run(fadeOut(1.0), hide());
    };
    kit_.bringWhole(treat({409, 521}, sequence(levelSound(kCutterSound), cut, moveTo(1.0, {408, 297}), wait(0.2))));
}

void Leg::showBone()
{
    const Action reveal = [this] {
        legInjury_->show();
        // Only hidden: finishScrew shows the cut again for stitching.
        cutLine_->hide();
    };
    kit_.bringWhole(treat({377, 530}, sequence(reveal, wait(0.5))));
}

// Mending it.

void Leg::fitPlate()
{
    // The plate stays in the leg, so the carried one is parked instead of flying home, and the
    // swap is called directly.
    const Action fit = [this] { legPlate_->show(); };
    kit_.bringWhole(sequence(moveTo(0.5, legPlate_->position()), levelSound(kBandageSound), fit, wait(0.5),
                             kit_.burst(), place(ParkPos), [this] { kit_.TraySwap(Stage::FirstScrew); }));
}

// Serves both screw stages. After the first, the second is already in the tray, so its stage is
// armed without a swap.
void Leg::placeScrew()
{
    const bool first = level_.stage == Stage::FirstScrew;
    Sprite* screw = first ? legScrews_.front() : legScrews_.back();
    kit_.bringWhole(sequence(FlyHome(screw->position()), levelSound(kBandageSound), kit_.burst(), [this, screw, first] {
        screw->show();
        if (first)
            level_.armAfter(0.2, Stage::SecondScrew);
        else
            kit_.TraySwap(Stage::DriveScrews);
    }));
}

void Leg::driveScrew()
{
    const Screw& screw = kScrews[screwsDriven_];
    const Action turn = [this] {
        level_.loopSound.start(kDripSound);
        level_.scheduleAfter(1.0, [this] { level_.loopSound.stop(); });
        kit_.tool()->run(repeat(5, animate(0.2, {"WQF_250520_V5_UseTool16.png", "WQF_250520_V5_UseTool161.png"})));
        legScrews_[screwsDriven_]->run(wait(0.8), showImage("WQF_250520_V5_Screw2.png"));
    };
    // putBack rather than putAway: the same driver is needed for the second screw.
    kit_.bringWhole(sequence(moveTo(0.5, screw.driverOn), turn, wait(0.8), moveTo(0.2, screw.driverOff), kit_.putBack(),
                             [this] { finishScrew(); }));
}

void Leg::finishScrew()
{
    // After the first screw the count is 1, below 2, and the stage is armed again; after the
    // second, the leg is closed over what lies inside.
    if (++screwsDriven_ < legScrews_.size())
        return level_.armAfter(0.2, Stage::DriveScrews);
    for (Sprite* inside : {legPlate_, legScrews_.front(), legScrews_.back(), legInjury_})
        inside->hide();
    cutLine_->show();
    kit_.TraySwap(Stage::BringNeedle);
}

// Closing up.

void Leg::bringNeedle()
{
    kit_.bringTip(rest({456, 624}, "WQF_250520_V5_NeedleSFX.mp3"));
}

void Leg::stitch()
{
    // The Stitch stage has no tool of its own, so the needle is named by the stage that brought
    // it.
    Sprite* needle = kit_.tool(Stage::BringNeedle);
    const Pass& pass = kNeedlePasses[stitchesMade_];
    const Action through = sequence(moveTo(0.3, pass.across), wait(0.1));
    PlayLevelSound("WQF_250520_V5_StitchSFX.mp3");
    // The pass was picked before the counter moves on here; the test below then asks whether
    // stitches remain.
    stitches_[stitchesMade_++]->run(fadeIn(0.4));
    if (stitchesMade_ < stitches_.size()) {
        needle->run(through, moveTo(0.3, pass.back));
        // Across, pause and back take 0.3 + 0.1 + 0.3 = 0.7 seconds, so the next tap is accepted
        // just after the needle has come to rest.
        level_.armAfter(0.71, Stage::Stitch);
    } else {
        needle->run(through, FlyHome(pass.back), kit_.burst(), [this] {
            kit_.icon(Stage::BringNeedle)->show();
            kit_.TraySwap(Stage::BringLegRoll);
        });
    }
}

void Leg::bringRoll()
{
    kit_.bringTip(rest({479, 585}, kBandageSound));
}

void Leg::wrap()
{
    Sprite* roll = kit_.tool(Stage::BringLegRoll);
    const Pass& pass = kRollPasses[turnsMade_];
    // One turn lasts 0.3 + 0.2 + 0.5 = 1 second, inside the 1.2 seconds before the next tap is
    // armed.
    const Action turn = sequence(moveTo(0.3, pass.across), wait(0.2), moveTo(0.5, pass.back));
    PlayLevelSound(kWrapSound);
    legPatches_[turnsMade_++]->run(fadeIn(0.5));
    if (turnsMade_ < legPatches_.size()) {
        roll->run(turn);
        level_.armAfter(1.2, Stage::WrapLeg);
    } else {
        // The last pass ends at the icon's place, {315, 135}. The carried roll is parked there and
        // close shows the icon in its stead.
        roll->run(turn, place(ParkPos), kit_.burst(), [this] { close(); });
    }
}

// The puppy gets its bandage while the popup is still open, so it is in place when the view
// returns. The popup closes only after the tray has had time to go down.
void Leg::close()
{
    kit_.icon(Stage::BringLegRoll)->show();
    Gen.ShowSlot(room_.puppy, "R_l_b_patto");
    kit_.lower(Stage::PourLotion);
    level_.scheduleAfter(Kit::kLowering, [this] {
        room_.PopupClose(room_.legPopup);
        level_.armAfter(0.7, Stage::TapPaw);
    });
}

} // namespace bw::vet
