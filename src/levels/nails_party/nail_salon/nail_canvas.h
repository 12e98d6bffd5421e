// The enlarged nail in the decoration popup, with all that can be put on it: brush strokes, a full colour, a
// pattern and two stickers.
#pragma once

#include "levels/nails_party/nail_salon/salon.h"
#include "toolkit/stencil_painter.h"

namespace bw::nails {

class NailCanvas {
public:
    static constexpr Vec2 kMiddle{384, 544};

    /// A sticker's fixed place on the nail, and the button that takes it off.
    struct StickerSlot {
        Sprite* sticker = nullptr;
        Sprite* close = nullptr;
    };

    explicit NailCanvas(Node* popup);

    /// The picture of the bare nail in the chosen shape, which is also its outline.
    static std::string bareNail();

    void takeChosenShape();
    /// The colour that strokes will show from now on. Earlier strokes are wiped.
    void loadColour(int colour);
    void stroke(Vec2 current, Vec2 previous) { painter_.stroke(current, previous); }
    void fillWithColour(int colour);
    void showPattern(int pattern);
    void hideCloseButtons();
    /// Bare again.
    void wipe();

    const Sprite* nail() const { return Dec_Nail_Base.get(); }
    const std::array<StickerSlot, 2>& slots() const { return slots_; }

private:
    /// Both a picture and the pattern's stencil.
    std::shared_ptr<Sprite> Dec_Nail_Base = std::make_shared<Sprite>("NA_Use_Color_Nail_2_0.png");
    StencilPainter painter_;
    Sprite* Colour_Layer;
    Sprite* Full_Colour;
    Sprite* Pattern_Layer = nullptr;
    std::array<StickerSlot, 2> slots_;
};

} // namespace bw::nails
