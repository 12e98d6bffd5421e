/*
 * Runs the visit as a chain of stages, with the current stage choosing both the hint and the
 * action. Arming a stage moves the drop zone, shows the hint and stores in `armed` the one node
 * the child has to touch. A touch that picks this node passes control to the activity behind the
 * stage: examination, first aid, leg or paw. When the paw is done, its callback cheers the puppy
 * up.
 */
#include "levels/chapter2/vet/rview5.h"

namespace bw {
namespace {

/// Where the drop zone lies from a stage on.
struct Zone {
    vet::Stage from{};
    Vec2 place{};
};

// Keep these in the order of the stages: the search in AllTouchSet() lets a later match override
// an earlier one.
constexpr Zone kZones[] = {
    {vet::Stage::Listen, {466, 495}}, {vet::Stage::TakeTemperature, {398, 402}}, {vet::Stage::Xray, {216, 413}},
    {vet::Stage::Inject, {326, 539}}, {vet::Stage::TapPaw, {419, 348}},          {vet::Stage::PourLotion, {332, 451}},
};

} // namespace

RView5::RView5() : Staged(5)
{
    armAfter(0.7, Stage::Listen);
}

void RView5::AllTouchSet()
{
    // The loop runs on past the first match. At MarkLine the entries for Listen, TakeTemperature,
    // Xray and Inject all apply in turn, which leaves the zone at {326, 539}.
    for (const Zone& zone : kZones)
        if (zone.from <= stage)
            DropZone->setPosition(zone.place);
    // The zone must have moved by now, because pointOut() reads its position for the hint.
    armed = pointOut();
    armed->setOpacity(OpArmed);
}

Node* RView5::pointOut()
{
    const Vec2 zone = DropZone->position();
    // A stage without a case of its own gets the default hint, a drag from the tray icon to the
    // drop zone.
    switch (stage) {
    case Stage::PluckThorns:
        Gen.SetDoubleMoveInstruction(this, placeOf(kit.icon()), firstAid.nextSpot(), firstAid.platePlace());
        return kit.icon();
    case Stage::FinishThorn:
        Gen.SetMoveInstruction(this, kit.tool(Stage::PluckThorns)->position(), firstAid.platePlace());
        return kit.tool(Stage::PluckThorns);
    case Stage::DripOnSores:
    case Stage::PlasterSores:
        Gen.SetMoveInstruction(this, placeOf(kit.icon()), firstAid.nextSpot());
        return kit.icon();
    case Stage::Stitch:
        return pointOutTap(kit.tool(Stage::BringNeedle));
    case Stage::WrapLeg:
        return pointOutTap(kit.tool(Stage::BringLegRoll));
    case Stage::TapPaw:
        return pointOutTap(DropZone);
    case Stage::RubPaw:
        // The zone is still the one set from PourLotion on, {332, 451}, so the hint strokes
        // between y 551 and y 351.
        Gen.SetDoubleMoveInstruction(this, zone, zone + Vec2{0, 100}, zone - Vec2{0, 100});
        return paw.cream();
    case Stage::WrapPaw:
        return pointOutTap(kit.tool(Stage::BringPawRoll));
    default:
        // From where the tool is in the tray just now: the X-ray's hint starts while its tray still rises, from
        // below the screen, and passes over the tool once it is up.
        Gen.SetMoveInstruction(this, placeOf(kit.icon()), zone);
        return kit.icon();
    }
}

Node* RView5::pointOutTap(Node* node)
{
    Gen.SetScaleInstruction(this, node->position());
    return node;
}

void RView5::touchBegan(Vec2 point)
{
    // `armed` is null until the first stage is armed, so earlier touches do nothing.
    if (armed && pick(armed, point))
        beginStage();
}

void RView5::beginStage()
{
    switch (stage) {
    case Stage::Listen:
        return examination.listen();
    case Stage::TakeTemperature:
        // The thorn stages come next and their hints end at the plate, so the examination gets a
        // callback that brings it.
        return examination.takeTemperature([this] { firstAid.bringPlate(); });
    case Stage::PluckThorns:
    case Stage::FinishThorn:
        return firstAid.pluckThorns();
    case Stage::DripOnSores:
        return firstAid.dripOnSores();
    case Stage::PlasterSores:
        return firstAid.plasterSore();
    case Stage::Xray:
        return examination.xray();
    case Stage::Inject:
        return leg.inject();
    case Stage::DripOnLeg:
        return leg.drip();
    case Stage::SwabLeg:
        return leg.swab();
    case Stage::MarkLine:
        return leg.markLine();
    case Stage::CutLine:
        return leg.cutLine();
    case Stage::ShowBone:
        return leg.showBone();
    case Stage::FitPlate:
        return leg.fitPlate();
    case Stage::FirstScrew:
    case Stage::SecondScrew:
        return leg.placeScrew();
    case Stage::DriveScrews:
        return leg.driveScrew();
    case Stage::BringNeedle:
        return leg.bringNeedle();
    case Stage::Stitch:
        return leg.stitch();
    case Stage::BringLegRoll:
        return leg.bringRoll();
    case Stage::WrapLeg:
        return leg.wrap();
    case Stage::TapPaw:
        return paw.open();
    case Stage::PourLotion:
        return paw.pourLotion();
    case Stage::SwabPaw:
        return paw.swab();
    case Stage::DripOnPaw:
        return paw.drip();
    case Stage::RubPaw:
        return paw.rubCream();
    case Stage::BringPawRoll:
        return paw.bringRoll();
    case Stage::WrapPaw:
        return paw.wrap();
    }
}

void RView5::cheerUp()
{
    room.puppy->loop("Idle_eb_normal");
    idle.start();
    celebrate();
}

} // namespace bw
