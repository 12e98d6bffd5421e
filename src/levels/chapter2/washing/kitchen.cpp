/*
 * Builds the sprites of the shampoo kitchen on a popup node, shelves first and counter second, and
 * switches the stove. Contents are children of the jug, pan or plate that holds them, so they move
 * with it, and their order decides what covers what. The pan's contents start unseen for the
 * recipe to reveal.
 */
#include "levels/chapter2/washing/kitchen.h"

namespace bw::washing {
namespace {

constexpr std::string_view kKnobOff = "WQF_250520_V2_StoveBtn1.png";
constexpr std::string_view kKnobOn = "WQF_250520_V2_StoveBtn2.png";

} // namespace

Kitchen::Kitchen(Node* popup)
{
    Gen.GetSprite(popup, "WQF_250520_V2_SPopup.png", kCentre);
    stockShelves(popup);
    setUpCounter(popup);
}

void Kitchen::stockShelves(Node* popup)
{
    jug = Gen.GetSprite(popup, "WQF_25052_V2_SJugB.png", kJugHome);
    // At z -1 the shade lies behind the jug and still belongs to it, so it has to be hidden while
    // the jug is carried.
    jugShade = Gen.GetCentredSprite(jug, "WQF_25052_V2_SJugShade.png", {.z = -1});
    jugWater = Gen.GetCentredSprite(jug, "WQF_25052_V2_SJugW1.png");
    Gen.GetCentredSprite(jug, "WQF_25052_V2_SJugU.png");

    shelfBottle = Gen.GetSprite(popup, "WQF_250520_V2_SShampooP.png", {539, 623});
    eggPlate = Gen.GetSprite(popup, "WQF_250520_V2_SEggPlate.png", {559, 812});
    // Egg and soap are separate from their plates, so that either can be taken while its plate
    // stays on the shelf.
    egg = Gen.GetCentredSprite(eggPlate, "WQF_250520_V2_SEggP.png");
    greenTea = Gen.GetSprite(popup, "WQF_250520_V2_SGreenT.png", {381, 834});
    soapPlate = Gen.GetSprite(popup, "WQF_250520_V2_SSoapPlate.png", {215, 805});
    soap = Gen.GetCentredSprite(soapPlate, "WQF_250520_V2_SSoapP.png");
}

void Kitchen::setUpCounter(Node* popup)
{
    Sprite* stove = Gen.GetSprite(popup, "WQF_250520_V2_StoveB.png", {225, 229});
    stoveFlame = Gen.GetCentredSprite(stove, "WQF_250520_V2_StoveA.png", {.visible = false});
    Gen.GetCentredSprite(stove, "WQF_250520_V2_StoveU.png");
    stoveKnob = Gen.GetCentredSprite(stove, kKnobOff);

    // At z 1 the pan stands over the stove and the bottle, and the jug is raised to 2 to pass over
    // it.
    pan = Gen.GetSprite(popup, "WQF_250520_V2_Pan.png", kPanHome, {.z = 1});
    panSoap = Gen.GetCentredSprite(pan, "WQF_250520_V2_PanSoap.png", {.visible = false});
    // Tea and water start transparent because they are faded in; soap and egg are simply shown.
    panTea = Gen.GetCentredSprite(pan, "WQF_250520_V2_PanGTea.png", {.opacity = 0});
    panEgg = Gen.GetCentredSprite(pan, "WQF_250520_V2_PanEgg.png", {.visible = false});
    panWater = Gen.GetCentredSprite(pan, "WQF_250520_V2_PanWater.png", {.opacity = 0});
    Gen.GetCentredSprite(pan, "WQF_250520_V2_PanU.png");

    bottle = Gen.GetSprite(popup, "WQF_250520_V2_ShampooU.png", {562, 285}, {.visible = false});
    bottleCap = Gen.GetSprite(bottle, "WQF_250520_V2_ShampooU1.png", kCapOn);
}

void Kitchen::setStoveLit(bool lit) const
{
    stoveKnob->setImage(lit ? kKnobOn : kKnobOff);
    stoveFlame->setVisible(lit);
}

} // namespace bw::washing
