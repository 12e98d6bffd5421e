/*
 * Checks the waking level in RView1 in a simulated game. One test moves the tools by hand to see
 * which drops are refused; the other plays the shared steps and measures the ending against the
 * times in the recorder's log. GoogleTest builds the fixture anew for each test, so neither sees
 * the other's events.
 */
#include "levels/chapter2/waking_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

using namespace waking_steps;

class Waking : public testing::Test {
protected:
    Sprite& sprite(std::string_view image) const { return *game.sprites(image).at(0); }

    // Gives the first match, so a sound that plays several times is timed by its earliest entry;
    // -1 means that none was recorded.
    Seconds timeOf(std::string_view kind, std::string_view name) const
    {
        const auto& events = game.recorder.events;
        const auto found =
            std::ranges::find_if(events, [&](const Event& event) { return event.kind == kind && event.name == name; });
        return found == events.end() ? -1 : found->time;
    }

    // Must stay above the player, which is built from it.
    Harness game{{.scene = "RView1"}};
    Player child{game, Manner::Careful};
};

TEST_F(Waking, ToolsGoInOrderAndComeBackWhenLetGo)
{
    const Skeleton& puppy = child.skeleton("WQF_250520_Sleep_Dog_1");
    EXPECT_EQ(puppy.animation(), "Sleep");
    child.followHint();
    EXPECT_EQ(puppy.animation(), "Idle_eb");

    const Hint bone = child.hint();
    // The hint has moved on to the bone, so this tool is out of turn and must not end up in use.
    child.drag(child.find("WQF_250520_V1_Tool2.png"), {211, 562});
    game.wait(1.0);
    EXPECT_FALSE(child.sees("WQF_250520_V1_UseTool2.png"));

    child.drag(bone.from, {600, 525});
    // Checked both before and after the wait: the tool takes a moment to come back and is not
    // there at once.
    EXPECT_FALSE(child.sees("WQF_250520_V1_Tool1.png"));
    game.wait(0.6);
    EXPECT_TRUE(child.sees("WQF_250520_V1_Tool1.png"));
    EXPECT_FALSE(child.sees("WQF_250520_V1_UseTool1.png"));

    child.followHint();
    child.waitUntil("a laugh", [&] { return puppy.animation() == "Laugh"; });
    child.waitUntil("its end", [&] { return puppy.animation() == "Idle_eb"; });
}

TEST_F(Waking, TheEndIsTimedFromTheLastDropAndWritesNoKey)
{
    game.recorder.events.clear();
    wakeAndComfort(child);
    // Four of the five parts follow hints. The fifth is moved by hand so that the clock can be
    // read between touching and dropping it.
    mendClock(child, 4);
    const Hint last = child.hint();
    game.down(last.from);
    const Seconds drop = game.time();
    game.move(last.to);
    game.up(last.to);
    child.waitForScene("RView2");

    EXPECT_NEAR(timeOf("sound", "WQF_250520_V5_TimerSFX.mp3") - drop, 0.5, 0.1);
    EXPECT_NEAR(timeOf("sound", "exit_sfx.mp3") - drop, 1.3, 0.1);
    EXPECT_NEAR(timeOf("particle", "FullSComp.plist") - drop, 2.8, 0.1);
    EXPECT_NEAR(timeOf("stop", "WQF_250520_V5_TimerSFX.mp3") - drop, 4.8, 0.1);
    EXPECT_EQ(game.recorder.count("sound", "exit_sfx.mp3"), 4);
    EXPECT_TRUE(game.recorder.names("store").empty());
}

} // namespace
} // namespace bw
