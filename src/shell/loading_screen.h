// The screen between two levels. After eight seconds it opens `LEVEL_NO`, unless the child picks another.
#pragma once

#include "shell/level_list.h"
#include "shell/shell_screen.h"

namespace bw {

class LoadingScreen final : public ShellScreen {
public:
    static ScenePtr createScene() { return makeScene<LoadingScreen>("LoadingScreen"); }

    LoadingScreen();

private:
    Sprite* addBarAndMoreGames();
    void touchBegan(Vec2 point) override;
    static void rateusMethod();
    static void ReplaceScreen();

    Sprite* moreGamesButton = addBarAndMoreGames();
    Sprite* channelButton = addChannelButton({668, 300});
    LevelList levels{this, LevelList::LevelStrip, ReplaceScreen};
};

} // namespace bw
