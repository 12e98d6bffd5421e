/*
 * Pairs the class name of each scene with the function that creates it and, for the listed levels,
 * with a level number. `AppDelegate` hands the whole table to the scene directory at launch, while
 * `findScene` looks up one name, both to check the scene that the host asks for and to find its
 * level number. The table is constant and lives as long as the process, so spans and pointers into
 * it stay valid.
 */
#include "app/scene_table.h"

#include "levels/bath_hair/bath/puppy_bath_view.h"
#include "levels/bath_hair/hair_salon/hair_style_view.h"
#include "levels/chapter2/feeding/rview3.h"
#include "levels/chapter2/play/rview4.h"
#include "levels/chapter2/vet/rview5.h"
#include "levels/chapter2/waking/rview1.h"
#include "levels/chapter2/walk/rview7.h"
#include "levels/chapter2/wardrobe/rview6.h"
#include "levels/chapter2/washing/rview2.h"
#include "levels/nails_party/makeover/party_view.h"
#include "levels/nails_party/nail_salon/nail_art_view.h"
#include "levels/nails_party/party_room/party_decoration.h"
#include "levels/newborn/bedroom/view1.h"
#include "levels/newborn/birth/view3.h"
#include "levels/newborn/dress_up/view6.h"
#include "levels/newborn/find_the_bone/mini_game2.h"
#include "levels/newborn/mother_care/view2.h"
#include "levels/newborn/newborn_care/view5.h"
#include "levels/newborn/room_decoration/view4.h"
#include "levels/newborn/stepping_stones/mini_game1.h"
#include "levels/newborn/toy_play/view7.h"
#include "shell/home_screen.h"
#include "shell/level_popup.h"
#include "shell/level_select_screen.h"
#include "shell/loading_screen.h"
#include "shell/quit_popup.h"
#include "shell/splash_screen.h"

#include <algorithm>

namespace bw {
namespace {

// A name must appear once, because the search stops at the first match. The number is the level's
// own, not its place in the lists: it indexes `RemoteLevelPos`, so it must lie between 1 and
// `kListedLevels`. It does not follow the class name either: View2 is level 1 and View1 is level
// 10. `skipTo` takes 0 to mean that the scene is no listed level.
constexpr SceneEntry kScenes[] = {
    // The shell.
    {"Acc_LoadingScreen", Acc_LoadingScreen::createScene},
    {"MainScreen", MainScreen::createScene},
    {"NewLevelScreen", NewLevelScreen::createScene},
    {"LoadingScreen", LoadingScreen::createScene},
    {"PopupLevelScreen", PopupLevelScreen::createScene},
    {"Ad_Popup", Ad_Popup::createScene},

    // The listed levels.
    {"View2", View2::createScene, 1},
    {"View5", View5::createScene, 2},
    {"PuppyBathView", PuppyBathView::createScene, 3},
    {"HairStyleView", HairStyleView::createScene, 4},
    {"NailArt_View", NailArt_View::createScene, 5},
    {"PartyView", PartyView::createScene, 6},
    {"View6", View6::createScene, 7},
    {"View7", View7::createScene, 8},
    {"View4", View4::createScene, 9},
    {"View1", View1::createScene, 10},

    // Scenes that a level opens.
    {"PartyDecoration", PartyDecoration::createScene},
    {"MiniGame1", MiniGame1::createScene},
    {"MiniGame2", MiniGame2::createScene},

    // Scenes that no menu opens.
    {"View3", View3::createScene},
    {"RView1", RView1::createScene},
    {"RView2", RView2::createScene},
    {"RView3", RView3::createScene},
    {"RView4", RView4::createScene},
    {"RView5", RView5::createScene},
    {"RView6", RView6::createScene},
    {"RView7", RView7::createScene},
};

} // namespace

std::span<const SceneEntry> SceneTable()
{
    return kScenes;
}

const SceneEntry* findScene(std::string_view className)
{
    // Compares the whole name, case included: "View2" finds level 1, but "view2" and an empty name
    // find nothing.
    const auto* found = std::ranges::find(kScenes, className, &SceneEntry::className);
    // A failed search gives the end of the array, which must not be read, so callers get null
    // instead.
    return found == std::end(kScenes) ? nullptr : found;
}

} // namespace bw
