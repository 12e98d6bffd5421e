// The popup over a paused level that offers all the others.
#pragma once

#include "shell/level_list.h"
#include "shell/shell_screen.h"

namespace bw {

// Each default initialiser below runs in declaration order, before the constructor's body.
class PopupLevelScreen final : public ShellScreen {
public:
    static ScenePtr createScene() { return makeScene<PopupLevelScreen>("PopupLevelScreen"); }

    PopupLevelScreen();

private:
    Sprite* addPanel();
    void touchBegan(Vec2 point) override;
    void levelChosen(const Button& thumb);
    void close();
    static void dispatch();

    // The panel's sprites join the layer before the list and the buttons do. addPanel runs while
    // the members below it are still unset, so it must not use them.
    Sprite* scrollThumb = addPanel();
    LevelList levels;
    Button* closeButton = add<Button>("N_Close_Button.png", [this](Button&) { close(); });
    Sprite* channelButton = addChannelButton({384, 10});
    Sprite* moreGamesButton = Gen.GetSprite(this, "UI_MoreGames.png", {100, 10}, {.z = 8});
};

} // namespace bw
