// The second act: the child picks a tub, its colour, its stickers and the room's theme, in any order and as
// often as they like.
#pragma once

#include "levels/bath_hair/bath/bathroom.h"
#include "levels/bath_hair/bath/bathtub.h"
#include "levels/bath_hair/bath/side_panel.h"

namespace bw::bath {

class TubDecoration {
public:
    TubDecoration(BathFrame& frame, Bathroom& room, Bathtub& tub);

    void start(Callback onDone);

private:
    struct Button {
        Sprite* sprite = nullptr;
        void (TubDecoration::*openPanel)() = nullptr;
    };

    std::array<Button, 4> buttons() const;
    /// Everything answers again after the delay. What is not on the screen cannot be hit.
    void offerChoices(Seconds lock);
    void pressButton(const Button& button);
    /// Closes whichever panel is open.
    void nextmove();

    void openTubs();
    void openColours();
    void openStickers();
    void openThemes();

    void pickTub(int design);
    void pickTheme(Bathroom::Theme theme);
    void slideKnob(float y);
    void pickSticker(Sprite* onPanel, Sprite* sticker);
    void dropSticker(Sprite* onPanel, Sprite* sticker);
    void finish();

    BathFrame& frame_;
    Bathroom& room_;
    Bathtub& tub_;
    Callback onDone_;

    SidePanel panel_;
    SidePanel::Items panelTubs_;
    SidePanel::Items panelStickers_;
    SidePanel::Items panelThemes_;
    SidePanel::Items tubStickers_;
    Sprite* tubButton_;
    Sprite* colourButton_;
    Sprite* stickerButton_;
    Sprite* themeButton_;
    Sprite* colourPanel_;
    Sprite* colourKnob_;
    Sprite* decoDone_;
    Sprite* stickerZone_;

    int decoTaps_ = 0;
    int stickerCount_ = 0;
};

} // namespace bw::bath
