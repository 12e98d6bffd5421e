/*
 * Builds the enlarged nail as a stack of sprites in the popup and changes it by swapping textures
 * and visibility. The full colour lies at height 13, the pattern at 14 and the stickers at 15, so
 * each covers what is below it. One sprite serves as the bare nail and as the outline that
 * patterns are clipped to.
 */
#include "levels/nails_party/nail_salon/nail_canvas.h"

namespace bw::nails {
namespace {

// Colour 0 is the bare nail: with shape 3 it gives NA_Use_Color_Nail_3_0.png.
std::string nailIn(int colour)
{
    return numbered("NA_Use_Color_Nail_%d_%d.png", game.Selected_Nail_type, colour);
}

NailCanvas::StickerSlot addSlot(Node* popup, std::string_view file, Vec2 spot)
{
    Sprite* sticker = Gen.GetSprite(popup, file, spot, {.z = 15, .visible = false});
    return {sticker,
            Gen.GetSprite(sticker, "NA_Sticker_Close_Button.png", sticker->size().extent(), {.visible = false})};
}

} // namespace

NailCanvas::NailCanvas(Node* popup)
    : painter_(popup, 12), Colour_Layer(Gen.GetSprite(painter_.container, "NA_Use_Color_Nail_3_1.png", kMiddle)),
      Full_Colour(Gen.GetSprite(popup, "NA_Use_Color_Nail_3_6.png", kMiddle, {.z = 13, .visible = false})),
      slots_{addSlot(popup, "NA_Dec_Use_Move_Item_3_1.png", {384, 470}),
             addSlot(popup, "NA_Dec_Use_Move_Item_4_1.png", {384, 607})}
{
    Dec_Nail_Base->setPosition(kMiddle);
    popup->addChild(Dec_Nail_Base);
    auto* patternClip = popup->add<Clip>(Dec_Nail_Base);
    patternClip->setZ(14);
    Pattern_Layer = Gen.GetSprite(patternClip, "NA_Dec_Use_Move_Item_2_1.png", kMiddle, {.visible = false});
}

std::string NailCanvas::bareNail()
{
    return nailIn(0);
}

// The pattern's clip holds the same sprite, so this one texture changes the outline too.
void NailCanvas::takeChosenShape()
{
    Dec_Nail_Base->setTexture(bareNail());
}

// All strokes uncover the same Colour_Layer, so old ones would turn to the new colour if they
// stayed.
void NailCanvas::loadColour(int colour)
{
    Colour_Layer->setTexture(nailIn(colour));
    painter_.clear();
}

void NailCanvas::fillWithColour(int colour)
{
    Full_Colour->setTexture(nailIn(colour));
    Full_Colour->show();
}

void NailCanvas::showPattern(int pattern)
{
    Pattern_Layer->setTexture(numbered("NA_Dec_Use_Move_Item_2_%d.png", pattern));
    Pattern_Layer->show();
}

void NailCanvas::hideCloseButtons()
{
    for (const StickerSlot& slot : slots_)
        slot.close->hide();
}

void NailCanvas::wipe()
{
    painter_.clear();
    Full_Colour->hide();
    Pattern_Layer->hide();
    for (const StickerSlot& slot : slots_)
        slot.sticker->hide();
    hideCloseButtons();
}

} // namespace bw::nails
