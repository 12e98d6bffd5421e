// The popup in which one nail is decorated. Each step unlocks the next: colour, pattern, a first sticker and a
// second. Done takes the nail's picture.
#pragma once

#include "levels/nails_party/nail_salon/nail_canvas.h"
#include "levels/nails_party/nail_salon/nail_picture.h"
#include "levels/nails_party/nail_salon/option_panel.h"

namespace bw::nails {

class DecorationPopup {
public:
    using PictureTaken = std::function<void(const TexturePtr& picture)>;

    DecorationPopup(Salon& salon, PictureTaken onPicture, Callback onClosed);

    void Open_Nail_decoration_Popup();
    void touchBegan(Vec2 point);

private:
    Layer* addCard();
    void openCategory(Category category);
    void closeCategory();
    void pickItem(int item);

    void pickColour(int colour);
    void takeBrush();
    void paint(Vec2 finger);
    void sendBrushAway(Seconds length);
    void pickPattern(int pattern);
    void takeSticker(int slot, int item);
    void stick(int slot);
    void peelStickerAt(Vec2 point);

    void pressDone();
    void click_photo();
    void Close_Nail_decoration_Popup();

    Salon& salon_;
    PictureTaken onPicture_;
    Callback onClosed_;

    Layer* Dec_Popup = addCard();
    NailCanvas canvas_{Dec_Popup};
    OptionPanel options_{salon_, Dec_Popup};
    Sprite* Dec_Done = Gen.GetSprite(Dec_Popup, "NA_Done.png", {614, 776}, {.opacity = kDim});
    std::array<Sprite*, 2> Sticker_Drag;
    Sprite* Brush;
    NailCamera camera_{canvas_.nail()->texture()};

    bool takesTouches_ = false; ///< From opening until Done.
};

} // namespace bw::nails
