/*
 * Builds the surgery with every popup shrunk to nothing, and opens or closes a popup together with
 * the dark sheet behind it.
 */
#include "levels/chapter2/vet/room.h"

namespace bw::vet {
namespace {

Layer* addPopup(Node* layer)
{
    auto* popup = layer->add<Layer>();
    popup->setScale(0);
    return popup;
}

} // namespace

// Members are built in the order the struct declares them, so blackBg lies under the three popups.
Room::Room(Node* layer)
    : background(Gen.GetSprite(layer, "WQF_250520_V5_BG.png", kCentre)),
      puppy(Gen.GetSkeleton(layer, numbered("WQF_250520_p_%d_medical", game.CHARNO), {357, 298}, "Idle_eb_sad")),
      blackBg(Gen.GetSprite(layer, "BlackBg.png", kCentre, {.opacity = 0})), clockPopup(addPopup(layer)),
      legPopup(addPopup(layer)), pawPopup(addPopup(layer))
{
    Gen.HideSlot(puppy, "R_l_b_patto");
    Gen.HideSlot(puppy, "R_l_f_patto");
    puppy->setSlotsAlpha("Drop_%d", 1, kSores, 0);
    puppy->setSlotsAlpha("Bandege_%d", 1, kSores, 0);
}

void Room::PopupOpen(Layer* popup, Seconds delay) const
{
    // Both actions wait the same delay, so dimming and zoom start together.
    blackBg->run(wait(delay), fadeIn(0.5));
    popup->run(wait(delay), PopupZoomIn());
}

void Room::PopupClose(Layer* popup) const
{
    blackBg->run(fadeOut(0.5));
    popup->run(PopupZoomOut());
}

} // namespace bw::vet
