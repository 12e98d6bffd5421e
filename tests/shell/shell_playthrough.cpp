/*
 * Scripts how a child gets through the scenes around the levels: splash, home, level list, loading
 * and two popups. Each constant ties two scene names to the gestures made in between. The three
 * scenes with a list share one swipe-and-pick routine and differ only in where the finger starts
 * and which way it goes.
 */
#include "harness/playthrough.h"

namespace bw {
namespace {

constexpr std::string_view kFirstLevel = "ZE_LevelView_1.png";

/// Drags the list by `way` and back again, and picks the first level.
void browseAndPick(Player& child, Vec2 from, Vec2 way)
{
    const auto swipe = [&child](Vec2 start, Vec2 end) {
        child.press(start);
        child.slideTo(end);
        child.lift();
    };
    child.snap("the list");
    swipe(from, from + way);
    child.watch(1.5, "scrolled");
    // One swipe goes out and two come back, so the finger's net travel is one whole `way`
    // backwards: with {0, 600} that is +600, then -1200.
    swipe(from + way, from);
    swipe(from + way, from);
    child.wait(1.5);
    child.tapOn(kFirstLevel);
    child.watch(0.2, "picked");
}

const Playthrough kSplash{"Acc_LoadingScreen", "MainScreen", [](Player& child) {
                              child.watch(0.3, "starting");
                              child.tap({384, 512});
                              child.watch(3.0, "half way");
                              child.watch(2.0, "nearly there");
                          }};

void playHome(Player& child)
{
    child.watch(0.7, "arriving");
    child.watch(2.8, "waiting");
    child.tapOn("KVD_120621_MSSound1.png");
    child.watch(1.0, "sound off");
    // Turning the sound off changes the button's picture, so the second tap has to ask for the
    // other name.
    child.tapOn("KVD_120621_MSSound2.png");
    child.tapOn("KVD_120621_MSPlayBtn.png");
    child.watch(0.2, "play");
}

void playLevelList(Player& child)
{
    child.watch(0.2, "at the bottom");
    child.wait(2.5);
    browseAndPick(child, {384, -50}, {0, 600});
}

void playLoading(Player& child)
{
    child.watch(2.0, "loading");
    child.watch(5.0, "nearly there");
}

const Playthrough kHome{"MainScreen", "NewLevelScreen", playHome};
const Playthrough kLevelList{"NewLevelScreen", "View2", playLevelList};
const Playthrough kLoading{"LoadingScreen", "NewLevelScreen", playLoading};
const Playthrough kLevelPopup{"PopupLevelScreen", "View2", [](Player& child) {
                                  browseAndPick(child, {384, 250}, {0, 400});
                              }};
// This list is dragged sideways, from x 700 to x 100.
const Playthrough kQuitPopup{"Ad_Popup", "View2", [](Player& child) { browseAndPick(child, {700, 20}, {-600, 0}); }};

} // namespace
} // namespace bw
