/*
 * Leads through the shampoo recipe in a popup. `arm` readies the one thing the stage waits for,
 * `touch` recognises it and starts a drag or an action, and the end of that step sets the next
 * stage: water, stove, soap, tea, egg, bottle, cap off, filling, cap on. Soap, tea, egg and shelf
 * bottle are carried by the shared `CarrySprite` while the original is hidden; jug and pan are
 * dragged themselves.
 */
#include "levels/chapter2/washing/shampoo_kitchen.h"

#include "levels/chapter2/common/pour.h"

namespace bw::washing {
namespace {

constexpr Vec2 kOverPan{226, 316};
constexpr Vec2 kInPan{226, 308};
constexpr Vec2 kKnob{190, 158};
constexpr float kCapLeap = 200;

constexpr Pour kWater{
    .from = {365, 476}, .tilt = -60, .length = 1.8, .stream = "WQF_250520_V2_WaterPar.plist", .spout = {7, 142}};
constexpr Pour kTea{
    .from = {315, 454}, .tilt = -90, .length = 1.8, .stream = "WQF_250520_V2_SugarPar.plist", .spout = {13, 121}};
constexpr Pour kBrew{
    .from = {434, 477}, .tilt = 30, .length = 1.8, .stream = "WQF_250520_V2_ShampooPar.plist", .spout = {292, 142}};

} // namespace

// `kitchen_` places its sprites on `kitchenPopup`, so the popup has to be initialised before it.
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

// Also hands the level over from the recipe to the washing, as the next stage is no longer one of
// the kitchen's.
void ShampooKitchen::close()
{
    kitchenPopup->run(PopupZoomOut());
    popupShade->run(fadeOut(0.5));
    level_.armAfter(0.7, Stage::Shampoo);
}

// Arming.

void ShampooKitchen::arm()
{
    // The drop zone belongs to the level and not to the kitchen, so it is put over the pan again
    // at each arming.
    level_.DropZone->setPosition(kOverPan);
    switch (level_.stage) {
    case Stage::PourWater:
        return armDrag(level_, kitchen_.jug, kOverPan);
    case Stage::LightStove:
        // The knob's picture is as large as the stove, so the probe stands in for it.
        kitchen_.stoveKnob->setOpacity(OpArmed);
        level_.TipProbe->setScale(1);
        level_.TipProbe->setPosition(kKnob);
        return Gen.SetScaleInstruction(&level_, kKnob);
    case Stage::AddSoap:
        return armDrag(level_, kitchen_.soapPlate, kOverPan);
    case Stage::AddTea:
        return armDrag(level_, kitchen_.greenTea, kOverPan);
    case Stage::AddEgg:
        return armDrag(level_, kitchen_.eggPlate, kOverPan);
    case Stage::FetchBottle:
        // The bottle on the counter is still hidden, but its position already marks where to go.
        return armDrag(level_, kitchen_.shelfBottle, kitchen_.bottle->position());
    case Stage::CapOff:
        return armTap(level_, kitchen_.bottleCap);
    case Stage::FillBottle:
        return armDrag(level_, kitchen_.pan, kitchen_.bottle->position());
    case Stage::CapOn:
        // The cap is tapped twice in the recipe. The different opacity lets `touch` tell putting
        // it on from taking it off.
        return armTap(level_, kitchen_.bottleCap, OpRearmed);
    default:
        return;
    }
}

// Picking up and carrying.

void ShampooKitchen::touch(Vec2 point)
{
    // Calls such as `addTea()` below only build an action, which is handed on with the drag as
    // what to do at the target. The knob is picked only if the probe also contains the point,
    // because its own picture covers the whole stove.
    const Node* overPan = level_.DropZone;
    if (level_.pick(kitchen_.jug, point))
        takeJug();
    else if (level_.TipProbe->contains(point) && level_.pick(kitchen_.stoveKnob, point))
        lightStove();
    else if (level_.pick(kitchen_.soapPlate, point))
        takeSoap();
    else if (level_.pick(kitchen_.greenTea, point))
        takeFromShelf(kitchen_.greenTea, "WQF_250520_V2_SGreenU.png", overPan, addTea());
    else if (level_.pick(kitchen_.eggPlate, point))
        takeFromShelf(kitchen_.egg, "WQF_250520_V2_EggA1.png", overPan, addEgg());
    else if (level_.pick(kitchen_.shelfBottle, point))
        takeFromShelf(kitchen_.shelfBottle, "WQF_250520_V2_SUse.png", kitchen_.bottle, standBottle());
    else if (level_.pick(kitchen_.bottleCap, point))
        takeCapOff();
    else if (level_.pick(kitchen_.pan, point))
        takePan();
    else if (level_.pick(kitchen_.bottleCap, point, OpRearmed))
        putCapOn();
}

void ShampooKitchen::takeJug()
{
    // Above the pan, which has z 1.
    kitchen_.jug->setZ(2);
    kitchen_.jugShade->hide();
    // The shade comes back only when the jug is home. `pourWater` does the same after a successful
    // drop, so both ways must show it.
    const Action goBack = sequence(moveTo(0.5, Kitchen::kJugHome), [this] { kitchen_.jugShade->show(); });
    deliver(level_, {.carried = kitchen_.jug, .target = level_.DropZone, .use = pourWater(), .goBack = goBack});
}

void ShampooKitchen::takeSoap()
{
    kitchen_.soap->hide();
    CarrySprite->setImage("WQF_250520_V2_UseSoap.png");
    deliver(level_, {.carried = CarrySprite,
                     .target = level_.DropZone,
                     .anyPartCounts = true,
                     .use = addSoap(),
                     .goBack = flyTo(level_, kitchen_.soap)});
}

void ShampooKitchen::takePan()
{
    deliver(level_, {.carried = kitchen_.pan,
                     .target = kitchen_.bottle,
                     .anyPartCounts = true,
                     .use = fillBottle(),
                     .goBack = moveTo(0.5, Kitchen::kPanHome)});
}

// `item` is what gets hidden and also where a missed drop flies back to. For the egg that is the
// egg itself, although its plate was armed and touched.
void ShampooKitchen::takeFromShelf(Sprite* item, std::string_view carriedImage, const Node* target, Action use)
{
    item->hide();
    CarrySprite->setImage(carriedImage);
    deliver(level_, {.carried = CarrySprite, .target = target, .use = std::move(use), .goBack = flyTo(level_, item)});
}

// The recipe.

Action ShampooKitchen::pourWater()
{
    const auto flow = [this] {
        kitchen_.jugWater->setImage("WQF_25052_V2_SJugW2.png");
        // Both fades last as long as the pour, 1.8 seconds, so the jug empties at the rate at
        // which the pan fills.
        kitchen_.jugWater->run(fadeOut(kWater.length));
        kitchen_.panWater->run(fadeIn(kWater.length));
        PlayLevelSound(kLiquidSound);
    };
    // The next stage comes last in the sequence, so nothing new is armed before the pour is over
    // and the shade is back.
    return sequence(
        pour(kWater, Kitchen::kJugHome, flow, burstAt(level_, kInPan)), [this] { kitchen_.jugShade->show(); },
        nextStage(level_, 0.2));
}

void ShampooKitchen::lightStove()
{
    // Keeps sounding through the next steps until `cook` stops it.
    stoveSound_.start("WQF_250520_V2_StoveSFX.mp3");
    kitchen_.setStoveLit(true);
    // Makes the probe small again, since it was enlarged only to stand for the knob.
    level_.TipProbe->setScale(0.3);
    level_.armAfter(0.3, Stage::AddSoap);
}

Action ShampooKitchen::addSoap()
{
    return sequence(
        FlyHome({228, 309}), [this] { kitchen_.panSoap->show(); }, burstAt(level_, kInPan), nextStage(level_, 0.2));
}

Action ShampooKitchen::addTea()
{
    const auto flow = [this] {
        // Shorter than the pour of 1.8 seconds, so the tea is fully visible before the pouring
        // time is up.
        kitchen_.panTea->run(fadeIn(1.3));
        PlayLevelSound(kPowderSound);
    };
    // The carried sprite is parked before the tea reappears on its shelf, so that the two are not
    // seen at once.
    return sequence(
        pour(kTea, kitchen_.greenTea->position(), flow, burstAt(level_, kInPan)), place(ParkPos),
        [this] { kitchen_.greenTea->show(); }, nextStage(level_, 0.2));
}

Action ShampooKitchen::addEgg()
{
    // Takes 0.5 + 1.0 + 0.2 = 1.7 seconds. With the move of 0.5 that follows, the shell starts to
    // open after 2.2.
    const Action knockOnRim = sequence(moveTo(0.5, {329, 305}), jumpBy(1.0, {0, 0}, 50, 2), wait(0.2));
    const Action breakOpen =
        sequence(moveTo(0.5, {205, 385}), animate(0.4, numberedRange("WQF_250520_V2_EggA%d.png", 1, 4)));
    // The egg in the pan is shown before the carried one is parked, so there is no moment without
    // an egg.
    const Action dropIn = sequence([this] { kitchen_.panEgg->show(); }, burstAt(level_, kInPan), place(ParkPos));
    // The crack runs on a clock of its own, counted from the start of the whole action. Whoever
    // changes the times of knocking or breaking has to adjust the 3.4 seconds too.
    return together(sequence(wait(3.4), levelSound(kCrackSound)),
                    sequence(knockOnRim, breakOpen, dropIn, wait(0.3), [this] { cook(); }));
}

void ShampooKitchen::cook()
{
    // The three ingredients vanish because the frames that now play on the water stand for the
    // finished mixture.
    for (Sprite* ingredient : {kitchen_.panEgg, kitchen_.panTea, kitchen_.panSoap})
        ingredient->hide();
    kitchen_.panWater->run(repeat(3, animate(0.3, numberedRange("WQF_250520_V2_PanA%d.png", 1, 5))), [this] {
        stoveSound_.stop();
        kitchen_.setStoveLit(false);
    });
    // Counted from the start of the cooking and not from its end, so the bottle can be fetched
    // while the stove still burns.
    level_.armAfter(0.7, Stage::FetchBottle);
}

Action ShampooKitchen::standBottle()
{
    // The carried bottle flies to the place of the one on the counter, which is the bottle used
    // from here on.
    return sequence(flyTo(level_, kitchen_.bottle), burstAt(level_, kitchen_.bottle->position()),
                    nextStage(level_, 0.3));
}

void ShampooKitchen::takeCapOff()
{
    // The target is in the bottle's space, like `kCapOn`. The full turn backwards here is matched
    // by one forwards in `putCapOn`.
    kitchen_.bottleCap->run(somersault({-5, 77}, kCapLeap, -360));
    level_.armAfter(0.7, Stage::FillBottle);
}

Action ShampooKitchen::fillBottle()
{
    const auto flow = [this] {
        PlayLevelSound(kLiquidSound);
        // Only the water has to fade, since `cook` has already hidden the other contents of the
        // pan.
        kitchen_.panWater->run(fadeOut(kBrew.length));
    };
    return sequence(pour(kBrew, Kitchen::kPanHome, flow, burstAt(level_, kitchen_.bottle->position())),
                    nextStage(level_, 0.3));
}

void ShampooKitchen::putCapOn()
{
    // Arms no stage itself: `close` does so, after the cap has landed and rested for 0.3 seconds.
    kitchen_.bottleCap->run(somersault(Kitchen::kCapOn, kCapLeap, 360), wait(0.3), [this] { close(); });
}

} // namespace bw::washing
