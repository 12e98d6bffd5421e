// The home screen: a signboard rises with the play button and the sound switch, and the puppy trots in.
#pragma once

#include "shell/shell_screen.h"
#include "toolkit/idle_picker.h"

namespace bw {

class MainScreen final : public ShellScreen {
public:
    static ScenePtr createScene() { return makeScene<MainScreen>("MainScreen"); }

    MainScreen();

    void onBackKey() override { engine().quit(); }

private:
    void greetHost();
    void addBoard();
    void comeAlive();

    void touchBegan(Vec2 point) override;
    void play();
    void toggleSound();
    void tickleTitle();

    Sprite* board = nullptr;
    Sprite* hanger = nullptr;
    Sprite* soundButton = nullptr;
    Sprite* title = nullptr;
    Sprite* cradle = nullptr;
    Sprite* playButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Sprite* channelButton = nullptr;
    std::optional<IdlePicker> RandomAnim;
};

} // namespace bw
