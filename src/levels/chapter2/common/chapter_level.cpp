/*
 * Ends a chapter level according to a table with one row per level. The constructor checks the
 * level number against the table, and ChapterNext() later reads the same row to record progress
 * and change the scene. Small sound and popup helpers follow.
 */
#include "levels/chapter2/common/chapter_level.h"

#include "state/saved_keys.h"
#include "state/scene_directory.h"

namespace bw {
namespace {

constexpr int kChapterLayerTag = 1000;

struct Chapter {
    bool moreGamesEndsTouch = true;
    bool marksProgress = true;
    std::string_view nextScene;
    int nextLevelNumber = 0; ///< Beyond the listed levels, the loading screen goes on to the level list.
    Seconds fade = 0.5;
};

// Row 0 is level 1. Level 2, for example, reads row 1 and goes on with LEVEL_NO 12.
constexpr std::array<Chapter, 7> kChapter{{
    {.marksProgress = false}, // Goes on by itself.
    {.nextScene = "LoadingScreen", .nextLevelNumber = 12},
    {.nextScene = "LoadingScreen", .nextLevelNumber = 13},
    {.nextScene = "LoadingScreen", .nextLevelNumber = 14},
    {.nextScene = "LoadingScreen", .nextLevelNumber = 15},
    {.moreGamesEndsTouch = false, .nextScene = "NewLevelScreen", .nextLevelNumber = 0},
    {.moreGamesEndsTouch = false,
     .marksProgress = false,
     .nextScene = "NewLevelScreen",
     .nextLevelNumber = 7,
     .fade = 1.0},
}};

} // namespace

// at() throws for a number outside 1 to 7, which lets ChapterNext() index the table unchecked.
ChapterLevel::ChapterLevel(int number)
    : LevelFrame(
          {.family = FrameFamily::SecondChapter, .moreGamesEndsTouch = kChapter.at(number - 1).moreGamesEndsTouch}),
      number_(number)
{
    setTag(kChapterLayerTag);
}

void ChapterLevel::ChapterNext()
{
    const Chapter& ending = kChapter[number_ - 1];
    press(UI_Next);
    if (ending.marksProgress)
        MarkChapterProgress(number_);
    if (ending.nextScene.empty())
        return;
    // Set before CreateScene(), so that a scene reading it while being built gets the new number.
    game.LEVEL_NO = ending.nextLevelNumber;
    engine().scenes.replace(CreateScene(ending.nextScene), ending.fade);
}

void MarkChapterProgress(int number)
{
    Settings& settings = engine().settings;
    // A replay changes nothing: finishing level 2 again after level 5 leaves the latest level at
    // 5.
    if (settings.getBool(saved::chapterLevelFinished(number)))
        return;
    settings.set(saved::chapterLevelFinished(number), true);
    settings.set(saved::kLatestChapterLevel, number);
    settings.flush();
}

void PlayChapterBark()
{
    PlayLevelSound(numbered("WQF_250520_Dog%dSFX.mp3", engine().randomInt(1, 3)));
}

Action PopupZoomIn()
{
    return sequence(uiSound("ZoomIn2.mp3"), popIn());
}

Action PopupZoomOut()
{
    return sequence(uiSound("ZoomOut1.mp3"), popOut());
}

} // namespace bw
