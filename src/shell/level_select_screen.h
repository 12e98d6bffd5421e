// The level list: two columns of thumbnails, which scroll up from the bottom before they take a tap.
#pragma once

#include "shell/level_list.h"
#include "shell/shell_screen.h"

namespace bw {

class NewLevelScreen final : public ShellScreen {
public:
    static ScenePtr createScene() { return makeScene<NewLevelScreen>("NewLevelScreen"); }

    NewLevelScreen();

private:
    Sprite* addPanel();
    static void Replace_Scene();

    Sprite* scrollThumb = addPanel();
    LevelList levels;
};

} // namespace bw
