#include "levels/chapter2/washing/shampoo_kitchen.h"

#include "levels/chapter2/common/pour.h"

namespace bw::washing {
namespace {

constexpr Vec2 kOverPan{226, 316};
constexpr Vec2 kInPan{226, 308};
constexpr Vec2 kKnob{190, 158};
constexpr std::string_view kPouringSound = "WQF_250520_V2_WaterAddSFX.mp3";

constexpr Pour kWater{
    .from = {365, 476}, .tilt = -60, .length = 1.8, .stream = "WQF_250520_V2_WaterPar.plist", .spout = {7, 142}};
constexpr Pour kTea{
    .from = {315, 454}, .tilt = -90, .length = 1.8, .stream = "WQF_250520_V2_SugarPar.plist", .spout = {13, 121}};
constexpr Pour kBrew{
    .from = {434, 477}, .tilt = 30, .length = 1.8, .stream = "WQF_250520_V2_ShampooPar.plist", .spout = {292, 142}};

Action somersault(Vec2 landing, float degrees)
{
    return together(jumpTo(0.5, landing, 200), rotateBy(0.5, degrees));
}

} // namespace

ShampooKitchen::ShampooKitchen(Level& level)
    : level_(level), popupShade(Gen.GetSprite(&level, "BlackBg.png", kCentre, {.opacity = 0})),
      kitchenPopup(level.add<Layer>()), kitchen_(kitchenPopup), CarrySprite(Gen.GetSprite(&level))
{
    kitchenPopup->setScale(0);
}

void ShampooKitchen::open()
{
    kitchenPopup->run(PopupZoomIn());
    popupShade->run(fadeIn(0.5));
    level_.armAfter(0.7, Stage::PourWater);
}

void ShampooKitchen::close()
{
    kitchenPopup->run(PopupZoomOut());
    popupShade->run(fadeOut(0.5));
    level_.armAfter(0.7, Stage::Shampoo);
}

// Arming.

void ShampooKitchen::arm()
{
    level_.DropZone->setPosition(kOverPan);
    switch (level_.stage) {
    case Stage::PourWater:
        return armDrag(kitchen_.jug, level_.DropZone);
    case Stage::LightStove:
        // The knob's picture is as large as the stove, so the probe stands in for it.
        kitchen_.stoveKnob->setOpacity(OpArmed);
        level_.TipProbe->setScale(1);
        level_.TipProbe->setPosition(kKnob);
        return Gen.SetScaleInstruction(&level_, kKnob);
    case Stage::AddSoap:
        return armDrag(kitchen_.soapPlate, level_.DropZone);
    case Stage::AddTea:
        return armDrag(kitchen_.greenTea, level_.DropZone);
    case Stage::AddEgg:
        return armDrag(kitchen_.eggPlate, level_.DropZone);
    case Stage::FetchBottle:
        return armDrag(kitchen_.shelfBottle, kitchen_.bottle);
    case Stage::CapOff:
        return armCap(OpArmed);
    case Stage::FillBottle:
        return armDrag(kitchen_.pan, kitchen_.bottle);
    case Stage::CapOn:
        return armCap(OpRearmed);
    default:
        return;
    }
}

void ShampooKitchen::armDrag(Sprite* item, const Node* target)
{
    item->setOpacity(OpArmed);
    Gen.SetMoveInstruction(&level_, item->position(), target->position());
}

void ShampooKitchen::armCap(int state)
{
    kitchen_.bottleCap->setOpacity(state);
    Gen.SetScaleInstruction(&level_, level_.placeOf(kitchen_.bottleCap));
}

// Picking up and carrying.

void ShampooKitchen::touch(Vec2 point)
{
    const Node* tip = level_.TipProbe;
    const Node* overPan = level_.DropZone;
    if (level_.pick(kitchen_.jug, point))
        takeJug();
    else if (tip->contains(point) && level_.pick(kitchen_.stoveKnob, point))
        lightStove();
    else if (level_.pick(kitchen_.soapPlate, point))
        takeFromShelf(kitchen_.soap, "WQF_250520_V2_UseSoap.png", CarrySprite, overPan, &ShampooKitchen::addSoap);
    else if (level_.pick(kitchen_.greenTea, point))
        takeFromShelf(kitchen_.greenTea, "WQF_250520_V2_SGreenU.png", tip, overPan, &ShampooKitchen::addTea);
    else if (level_.pick(kitchen_.eggPlate, point))
        takeFromShelf(kitchen_.egg, "WQF_250520_V2_EggA1.png", tip, overPan, &ShampooKitchen::addEgg);
    else if (level_.pick(kitchen_.shelfBottle, point))
        takeFromShelf(kitchen_.shelfBottle, "WQF_250520_V2_SUse.png", tip, kitchen_.bottle,
                      &ShampooKitchen::standBottle);
    else if (level_.pick(kitchen_.bottleCap, point))
        takeCapOff();
    else if (level_.pick(kitchen_.pan, point))
        takePan();
    else if (level_.pick(kitchen_.bottleCap, point, OpRearmed))
        putCapOn();
}

void ShampooKitchen::takeJug()
{
    kitchen_.jug->setZ(2);
    kitchen_.jugShade->hide();
    carry(kitchen_.jug, level_.TipProbe, level_.DropZone, &ShampooKitchen::pourWater,
          sequence(moveTo(0.5, Kitchen::kJugHome), [this] { kitchen_.jugShade->show(); }));
}

void ShampooKitchen::takePan()
{
    carry(kitchen_.pan, kitchen_.pan, kitchen_.bottle, &ShampooKitchen::fillBottle, moveTo(0.5, Kitchen::kPanHome));
}

void ShampooKitchen::takeFromShelf(Sprite* item, std::string_view carriedImage, const Node* probe, const Node* target,
                                   Use use)
{
    item->hide();
    CarrySprite->setImage(carriedImage);
    carry(CarrySprite, probe, target, use, sequence(FlyHome(level_.placeOf(item)), [item] { item->show(); }));
}

void ShampooKitchen::carry(Sprite* carried, const Node* probe, const Node* target, Use use, const Action& goHome)
{
    const auto moved = [this, probe, target, use](Vec2) {
        if (!probe->meets(target))
            return;
        level_.endDrag();
        (this->*use)();
    };
    const auto letGoEarly = [this, carried, goHome] {
        carried->run(goHome);
        level_.rearm();
    };
    level_.carry({.carried = carried, .onMove = moved, .onRelease = letGoEarly});
}

// The recipe.

void ShampooKitchen::pourWater()
{
    const auto flow = [this] {
        kitchen_.jugWater->setImage("WQF_25052_V2_SJugW2.png");
        kitchen_.jugWater->run(fadeOut(kWater.length));
        kitchen_.panWater->run(fadeIn(kWater.length));
        PlayLevelSound(kPouringSound);
    };
    kitchen_.jug->run(
        pour(kWater, Kitchen::kJugHome, flow, burstAt(kInPan)), [this] { kitchen_.jugShade->show(); },
        nextStageAfter(0.2));
}

void ShampooKitchen::lightStove()
{
    stoveSound_.start("WQF_250520_V2_StoveSFX.mp3");
    kitchen_.setStoveLit(true);
    level_.TipProbe->setScale(0.3);
    level_.armAfter(0.3, Stage::AddSoap);
}

void ShampooKitchen::addSoap()
{
    CarrySprite->run(
        FlyHome({228, 309}), [this] { kitchen_.panSoap->show(); }, burstAt(kInPan), nextStageAfter(0.2));
}

void ShampooKitchen::addTea()
{
    const auto flow = [this] {
        kitchen_.panTea->run(fadeIn(1.3));
        PlayLevelSound("WQF_250520_V2_PowderSFX.mp3");
    };
    CarrySprite->run(
        pour(kTea, kitchen_.greenTea->position(), flow, burstAt(kInPan)), place(ParkPos),
        [this] { kitchen_.greenTea->show(); }, nextStageAfter(0.2));
}

void ShampooKitchen::addEgg()
{
    const Action knockOnRim = sequence(moveTo(0.5, {329, 305}), jumpBy(1.0, {0, 0}, 50, 2), wait(0.2));
    const Action breakOpen =
        sequence(moveTo(0.5, {205, 385}), animate(0.4, numberedRange("WQF_250520_V2_EggA%d.png", 1, 4)));
    CarrySprite->run(wait(3.4), levelSound("WQF_250520_V2_EggSFX.mp3"));
    CarrySprite->run(
        knockOnRim, breakOpen, [this] { kitchen_.panEgg->show(); }, burstAt(kInPan), place(ParkPos), wait(0.3),
        [this] { cook(); });
}

void ShampooKitchen::cook()
{
    for (Sprite* ingredient : {kitchen_.panEgg, kitchen_.panTea, kitchen_.panSoap})
        ingredient->hide();
    kitchen_.panWater->run(repeat(3, animate(0.3, numberedRange("WQF_250520_V2_PanA%d.png", 1, 5))), [this] {
        stoveSound_.stop();
        kitchen_.setStoveLit(false);
    });
    level_.armAfter(0.7, Stage::FetchBottle);
}

void ShampooKitchen::standBottle()
{
    Sprite* bottle = kitchen_.bottle;
    CarrySprite->run(
        FlyHome(bottle->position()), [bottle] { bottle->show(); }, burstAt(bottle->position()), nextStageAfter(0.3));
}

void ShampooKitchen::takeCapOff()
{
    kitchen_.bottleCap->run(somersault({-5, 77}, -360));
    level_.armAfter(0.7, Stage::FillBottle);
}

void ShampooKitchen::fillBottle()
{
    const auto flow = [this] {
        PlayLevelSound(kPouringSound);
        kitchen_.panWater->run(fadeOut(kBrew.length));
    };
    kitchen_.pan->run(pour(kBrew, Kitchen::kPanHome, flow, burstAt(kitchen_.bottle->position())), nextStageAfter(0.3));
}

void ShampooKitchen::putCapOn()
{
    kitchen_.bottleCap->run(somersault(Kitchen::kCapOn, 360), wait(0.3), [this] { close(); });
}

Action ShampooKitchen::burstAt(Vec2 position) const
{
    return [this, position] { level_.burst(position); };
}

Action ShampooKitchen::nextStageAfter(Seconds delay) const
{
    return [this, delay] { level_.armAfter(delay, following(level_.stage)); };
}

} // namespace bw::washing
