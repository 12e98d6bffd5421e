// The popup over a paused level that asks whether to leave it.
#pragma once

#include "shell/level_list.h"
#include "shell/shell_screen.h"

namespace bw {

// The initialisers below build the whole popup before the constructor's body runs, in the order of
// their declaration.
class Ad_Popup final : public ShellScreen {
public:
    static ScenePtr createScene() { return makeScene<Ad_Popup>("Ad_Popup"); }

    Ad_Popup();

    void onBackKey() override;

private:
    Sprite* addAnswer(std::string_view image, float x);
    void touchBegan(Vec2 point) override;
    void leave();
    void stay();
    bool returnToLevel() const;
    static void dispatch();

    // Both values are taken before the level strip exists, because a tap there can change them in
    // the shared state. returnToLevel writes them back once the pop succeeds.
    int coveredLevel = game.LEVEL_NO;
    int coveredSlot = game.CURRENTLEVEL;

    // The backdrop joins the layer ahead of the buttons, the question and the strip.
    Sprite* backdrop = Gen.GetSprite(this, "KVD_120621_Ad_PopupBG.png", kCentre);
    Sprite* yesButton = addAnswer("KVD_120621_Ad_PopupYesBtn.png", 144);
    Sprite* noButton = addAnswer("KVD_120621_Ad_PopupNoBtn.png", 624);
    Sprite* moreGamesButton = addAnswer("KVD_120621_Ad_PopupMoreBtn.png", 384);
    Sprite* question = Gen.GetSprite(this, "KVD_120621_Ad_PopupText.png", {384, 370}, {.scale = 0.85});
    LevelList levels{this, LevelList::LevelStrip, dispatch};
    Sprite* channelButton = addChannelButton({668, 520});
};

} // namespace bw
