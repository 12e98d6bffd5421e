// The game as a whole.
#include "harness/playthrough.h"
#include "harness/temporary_folder.h"
#include "state/game_state.h"
#include "state/saved_keys.h"
#include "support/every_scene.h"

#include <gtest/gtest.h>

// Weak, so the test links without a sanitizer too; the address is then null.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace bw {
namespace {

void playScene(Player& child)
{
    // The play is looked up by the scene that is showing now, so repeated calls walk through the
    // game.
    Playthrough::of(child.game.scene()).play(child);
}

/// From the splash screen to the level in the first slot.
void openFirstSlot(Player& child)
{
    playScene(child);
    playScene(child);
    child.wait(2.6);
    child.tap({220, 430});
    child.wait(0.5);
}

TEST(Journey, GoesThroughAllTenLevelsInTheHostsOrderAndIsRememberedNextTime)
{
    // Outlives both runs, so the second reads what the first saved.
    const TemporaryFolder data;
    const HarnessOptions options{.data = data.path(),
                                 .host = {.levelOrder = {"7", "3", "10", "1", "6", "4", "9", "2", "5", "8"}}};
    {
        // The inner block destroys the first harness before the second opens the same folder.
        Harness run(options);
        Player child(run, Manner::Careful);
        openFirstSlot(child);
        // Loading screens are waited out and other scenes are played, until the list of levels
        // comes up after the last one.
        while (run.scene() != "NewLevelScreen") {
            if (run.scene() == "LoadingScreen")
                child.waitUntil("the next level", [&] { return run.scene() != "LoadingScreen"; });
            else
                playScene(child);
        }
        // The main screen and then ten levels, in the order of the slots: level 7 in the first
        // slot is HairSalon.
        EXPECT_EQ(run.recorder.names("screen"),
                  (std::vector<std::string>{"MainScreen", "HairSalon", "Activity", "BabyCare", "Party",
                                            "RoomDecoration", "NailArt", "MommyCare", "Sleeping", "DressUp", "Bath"}));
        EXPECT_EQ(run.recorder.count("host", "Review_Popup"), 0);
    }

    Harness run(options);
    Player child(run, Manner::Careful);
    EXPECT_TRUE(run.recorder.names("store").empty());
    for (int level = 1; level <= kListedLevels; ++level) {
        // Read by the second run before it plays anything, so the values can only come from the
        // saved data.
        EXPECT_TRUE(engine().settings.getBool(saved::levelOpen(level))) << level;
        EXPECT_EQ(engine().settings.getInt(saved::levelPlays(level)), 1) << level;
    }
    openFirstSlot(child);
    playScene(child);
    child.wait(6);
    // The popup that the whole first run did without comes after a single level of the second.
    EXPECT_EQ(run.recorder.count("host", "Review_Popup"), 1);
}

TEST(Journey, TwoHundredChangesOfSceneLeaveNothingBehind)
{
    Harness run({.scene = "NewLevelScreen"});
    const std::vector<std::string> scenes = sceneNames();
    const auto visit = [&](std::size_t count) {
        for (std::size_t change = 0; change < count; ++change) {
            game.RSCENE_NO = 1;
            // Every third change, from the first on, takes half a second and the others are
            // immediate, so both ways of replacing a scene are covered.
            engine().scenes.replace(CreateScene(scenes[change % scenes.size()]), change % 3 == 0 ? 0.5 : 0);
            run.wait(1.5);
        }
        // Ends on the same scene each time, so that the counts before and after compare like with
        // like.
        engine().scenes.replace(CreateScene("NewLevelScreen"));
        run.wait(3);
        EXPECT_EQ(run.recorder.loops().size(), 1U);
        // A fresh vector gives up its storage, which `clear` would keep and the byte count would
        // show as growth.
        run.recorder.events = std::vector<Event>();
        std::erase_if(run.recorder.sounds, [](const auto& sound) { return !sound.second.loop; });
    };
    const auto bytesInUse = [] {
        // Without the sanitizer both readings are 0, and only the node count tells.
        return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
    };

    // One round through every scene first, so that what is loaded once and kept is part of the
    // baseline.
    visit(scenes.size());
    const int nodes = Node::liveCount();
    const std::size_t bytes = bytesInUse();
    visit(200);
    EXPECT_EQ(Node::liveCount(), nodes);
    // Leaves 4096 bytes of slack over all 200 changes, about 20 for each.
    EXPECT_LE(bytesInUse(), bytes + 4096);
}

} // namespace
} // namespace bw
