/*
 * Gives the child one Decor stage at a time. Once a stage is armed, AllTouchSet makes its icon
 * tappable, each tap changes the nursery, and the Done button leads through settleChoice to
 * moveOn, which arms the following stage. Opacity doubles as the touch state here: an icon or
 * button takes taps only while it is at OpArmed. The stage's number also indexes the icons, ticks
 * and burst positions, so these must keep Decor's order.
 */
#include "levels/newborn/room_decoration/view4.h"

namespace bw {
namespace {

// The first four columns are for the row that ends with Bed, the other five for the row that
// replaces it.
constexpr float kIconColumns[] = {210, 370, 530, 690, 70, 225, 380, 535, 690};
constexpr int kNotYetOffered = 150;

constexpr Vec2 kBurstByDecor[] = {
    {525, 822}, // Wall
    {525, 822}, // Wall pattern
    {127, 246}, // Floor
    {528, 456}, // Bed
    {578, 575}, // Pillow
    {352, 927}, // Curtain
    {504, 204}, // Mat
    {582, 788}, // Crib toy
    {129, 575}, // Chair toy
};

} // namespace

View4::View4()
    : Staged({.screenName = "RoomDecoration"}), tray(this, "KVD_120621_V4PTool%d.png", kIconColumns, kNotYetOffered)
{
    for (Sprite* icon : tray.icons())
        ticks.push_back(Gen.GetCentredSprite(icon, "LvlTick.png", {.scale = 0}));
    armAfter(0.75, Decor::Wall);
}

Nursery View4::addBareNursery()
{
    Nursery room(this, Nursery::Trimmings::Hidden);
    room.addCrib();
    room.hangCribToy({580, 1183});
    return room;
}

void View4::AllTouchSet()
{
    offeredIcon()->setOpacity(OpArmed);
    Gen.SetScaleInstruction(this, offeredIcon()->position());
}

void View4::touchBegan(Vec2 point)
{
    if (hits(offeredIcon(), point, OpArmed))
        tryNextVariant();
    else if (hits(UI_Done, point, OpArmed))
        settleChoice();
}

void View4::tryNextVariant()
{
    Gen.ClearInstruction(this);
    PlayUiSound(kButtonSound);
    offeredIcon()->run(scaleTo(0.2, 0.7), scaleTo(0.25, 1.0, elasticOut));
    burst(kBurstByDecor[offered()]);
    nursery.change(stage);
    if (stage == Decor::CribToy)
        nursery.swingCribToy();
    // Only a stage's first tap brings the button in; later taps leave it bouncing.
    if (UI_Done->opacity() != OpArmed)
        offerDone();
}

void View4::offerDone()
{
    // It may still be sliding out from the choice before, which would carry it off again.
    UI_Done->stopActions();
    UI_Done->setPosition({700, game.BtnPosI5 + 840});
    UI_Done->setOpacity(OpArmed);
    UI_Done->run(forever(PressBounce()));
}

void View4::settleChoice()
{
    press(UI_Done);
    // Leaving OpArmed blocks a second settling, and lets the next stage's first tap offer the
    // button again.
    UI_Done->setOpacity(OpReady);
    Gen.ObjExitEffect(UI_Done, Side::Right, 0.5, 0);
    offeredIcon()->setOpacity(OpReady);
    ticks[offered()]->setScale(1);
    moveOn();
}

void View4::moveOn()
{
    if (stage == Decor::ChairToy) {
        tray.leave([this] { celebrate(); });
    } else if (stage == Decor::Bed) {
        // Bed is the last icon of its row, so Pillow is armed only after time for the rows to
        // change.
        tray.swapRows();
        armAfter(1.3, following(stage));
    } else {
        armAfter(0, following(stage));
    }
}

} // namespace bw
