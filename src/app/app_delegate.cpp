/*
 * Sets up the game's state at launch, opens the first scene, and pauses or resumes the sound as
 * the app leaves and returns. The order in `onLaunch` matters: the state is cleared before
 * `measureScreen` and `skipTo` write to it, and the scene is created last, when they are done.
 */
#include "app/app_delegate.h"

#include "app/scene_table.h"
#include "bridge/activity.h"
#include "state/game_state.h"
#include "state/saved_keys.h"
#include "toolkit/sounds.h"

namespace bw {
namespace {

constexpr int kLevelsOpenFromTheStart = 7;

void measureScreen()
{
    const Size screen = engine().visibleSize();
    game.WinSize = game.ResolutionSize = screen;
    game.Device_Resosultion_Height = screen.height;
    // A square screen matches neither branch and keeps the design size that the engine already
    // has.
    if (screen.width > screen.height)
        engine().setDesignSize({1024, 768});
    else if (screen.width < screen.height)
        engine().setDesignSize({768, 1024});
    game.iPhone5 = engine().host.platform() != TargetPlatform::Other;
}

void openFirstLevels()
{
    Settings& settings = engine().settings;
    for (int level = 1; level <= kLevelsOpenFromTheStart; ++level) {
        // Levels already open are passed over, so once all seven are saved, a launch writes
        // nothing here.
        if (settings.getBool(saved::levelOpen(level)))
            continue;
        settings.set(saved::kEntered, true);
        settings.set(saved::levelOpen(level), true);
        settings.flush();
    }
}

/// Leaves behind what the screens before this scene would have.
void skipTo(std::string_view className)
{
    // Must come first, since the slot is read from `RemoteLevelPos` below. For "View5", level 2,
    // with the host putting level 2 in slot 4, LEVEL_NO becomes 2 and CURRENTLEVEL 4.
    ReadLevelOrder();
    if (const SceneEntry* entry = findScene(className); entry && entry->levelNumber != 0) {
        game.LEVEL_NO = entry->levelNumber;
        game.CURRENTLEVEL = game.RemoteLevelPos[entry->levelNumber];
    }
}

} // namespace

void AppDelegate::onLaunch()
{
    game = {};
    setSceneDirectory(SceneTable());
    measureScreen();
    openFirstLevels();
    StartBackgroundMusic();
    engine().host.startAnalytics();
    if (!firstScene_.empty())
        skipTo(firstScene_);
    engine().scenes.replace(CreateScene(firstScene_.empty() ? "Acc_LoadingScreen" : firstScene_));
}

void AppDelegate::onBackground()
{
    engine().audio.pauseAll();
}

void AppDelegate::onForeground()
{
    engine().audio.resumeAll();
}

} // namespace bw
