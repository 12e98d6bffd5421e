/*
 * Plays the stages from OpenMilk to Shake in a popup of its own. For each stage arm readies one
 * item; touch tries the items in turn, and the one whose pick succeeds starts the action that
 * leads to the next stage. The bottle is two sprites, a back that holds the powder, water and milk
 * and a front that carries the cap, so that a stream can fall between them.
 */
#include "levels/chapter2/feeding/milk.h"

namespace bw::feeding {
namespace {

constexpr Vec2 kBottlePlace{131, 448};
// Both cap places are in the space of the bottle's front, which is the cap's parent.
constexpr Vec2 kCapOnBottle{125, 368};
constexpr Vec2 kCapOnTable{376, 70};

constexpr Utensil::Kind kPowderBox{
    .resting = "WQF_250520_Make_PowderBox.png", .held = "WQF_250520_Make_PowderBoxU.png", .home = {632, 699}};
// The powder pour leaves the bottle's front at Z 1, so the jug is held at 2 to pass before it.
constexpr Utensil::Kind kJug{
    .resting = "WQF_250520_Make_JugB.png", .held = "WQF_250520_Make_JugB1.png", .home = {358, 694}, .heldZ = 2};

constexpr Pour kPowderPour{
    .from = {235, 768}, .tilt = -90, .length = 2.5, .stream = "WQF_250520_Make_PowderPar.plist", .spout = {33, 210}};
constexpr Pour kWaterPour{
    .from = {248, 718}, .length = 4.2, .stream = "WQF_250520_Make_JugPar.plist", .spout = {13, 139}};

} // namespace

MilkMaking::MilkMaking(Level& level, Sprite* button, Sprite* icon)
    : level_(level), button_(button), icon_(icon), milkPopup_(addKitchenPopup(level)),
      powderBox_(level, milkPopup_, kPowderBox), waterJug_(level, milkPopup_, kJug),
      waterJugWater_(waterJug_.addLayer("WQF_250520_Make_JugW.png")),
      mixBottle_(Gen.GetSprite(milkPopup_, "WQF_250520_Make_MilkBck.png", kBottlePlace)),
      mixBottlePowder_(Gen.GetCentredSprite(mixBottle_, "WQF_250520_Make_Powder.png", {.opacity = 0})),
      waterLevelBar_(Gen.GetVerticalProgress(mixBottle_, "WQF_250520_Make_Water.png", Gen.GetCenter(mixBottle_))),
      mixBottleMilk_(Gen.GetCentredSprite(mixBottle_, "WQF_250520_Make_Milk1.png", {.opacity = 0})),
      mixBottleTop_(Gen.GetSprite(milkPopup_, "WQF_250520_Make_MilkUp.png", kBottlePlace)),
      mixBottleCap_(Gen.GetSprite(mixBottleTop_, "WQF_250520_Make_MilkCap.png", kCapOnBottle))
{
    powderBox_.sprite->setImage(kPowderBox.held); // It stands open until it has been used.
    // Added after the water, so that it is drawn over it.
    waterJug_.addLayer("WQF_250520_Make_JugU.png");
}

void MilkMaking::arm()
{
    switch (level_.stage) {
    case Stage::OpenMilk:
        return armTap(level_, button_);
    case Stage::CapOff:
        return armTap(level_, mixBottleCap_);
    case Stage::MilkPowder:
        return powderBox_.arm(kBottlePlace);
    case Stage::Water:
        return waterJug_.arm(kBottlePlace);
    case Stage::CapOn:
        // The cap is tapped in two stages; a second state lets touch tell closing from opening.
        return armTap(level_, mixBottleCap_, OpRearmed);
    default:
        return armTap(level_, mixBottle_);
    }
}

void MilkMaking::touch(Vec2 point)
{
    if (level_.pick(button_, point))
        open();
    else if (level_.pick(mixBottleCap_, point))
        flipCap(kCapOnTable, 360);
    else if (powderBox_.pick(point))
        powderBox_.carryTo(mixBottle_, pourPowder());
    else if (waterJug_.pick(point))
        waterJug_.carryTo(mixBottle_, pourWater());
    else if (level_.pick(mixBottleCap_, point, OpRearmed))
        flipCap(kCapOnBottle, -360);
    else if (level_.pick(mixBottle_, point))
        shake();
}

void MilkMaking::open()
{
    milkPopup_->run(popIn());
    level_.armAfter(0.3, Stage::CapOff);
}

void MilkMaking::flipCap(Vec2 landing, float degrees)
{
    mixBottleCap_->run(somersault(landing, 300, degrees));
    // Serves both flips: CapOff leads on to MilkPowder, CapOn to Shake.
    level_.armAfter(0.7, following(level_.stage));
}

Action MilkMaking::pourPowder()
{
    return fillBottle(powderBox_, kPowderPour, kPowderSound, [this] { mixBottlePowder_->run(wait(0.3), fadeIn(2.5)); });
}

Action MilkMaking::pourWater()
{
    return fillBottle(waterJug_, kWaterPour, kLiquidSound, [this] {
        // fillBottle has just raised the bottle's front to 2, so from here the jug is behind it.
        waterJug_.sprite->setZ(1);
        waterJugWater_->setImage("WQF_250520_Make_JugW1.png");
        waterJugWater_->run(fadeOut(3.5));
        // 1.0 of wait and 3.2 of filling end together with the 4.2 seconds of kWaterPour.
        waterLevelBar_->run(wait(1.0), fillTo(3.2, 100));
    });
}

Action MilkMaking::fillBottle(const Utensil& vessel, const Pour& how, std::string_view sound, Action onFlow)
{
    const auto begin = [this, sound] {
        mixBottleTop_->setZ(2);
        level_.loopSound.start(sound);
    };
    const auto end = [this] {
        level_.burst(kBottlePlace);
        level_.loopSound.stop();
    };
    // The front is lowered only after pourOut has put the vessel down, and the next stage is armed
    // last.
    return sequence(
        vessel.pourOut(how, sequence(begin, std::move(onFlow)), end), [this] { mixBottleTop_->setZ(1); },
        nextStage(level_, 0.7));
}

void MilkMaking::shake()
{
    mixBottleMilk_->run(fadeIn(2.0));
    waterLevelBar_->run(fadeOut(2.0));
    mixBottlePowder_->run(fadeOut(2.0));
    PlayLevelSound("WQF_250520_V3_ShakeSFX.mp3");

    // Five rounds of 0.4 make 2 seconds, the length of the fades above. Each round ends where it
    // began, so the bottle is back in place.
    const Action shaking = repeat(5, sequence(moveBy(0.2, {0, 40}), moveBy(0.2, {0, -40})));
    mixBottleTop_->run(shaking);
    // Both halves make the same moves, or the bottle would come apart. Only this run carries the
    // ending, so that it happens once.
    mixBottle_->run(shaking, [this] {
        level_.burst(kBottlePlace);
        icon_->setImage("WQF_250520_V3_PanTool11.png");
        milkPopup_->run(popOut());
        level_.armAfter(0.7, Stage::ServeMilk);
    });
}

} // namespace bw::feeding
