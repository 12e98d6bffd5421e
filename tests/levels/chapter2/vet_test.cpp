#include "levels/chapter2/vet_steps.h"
#include "toolkit/level_frame.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace bw {
namespace {

using namespace vet_steps;

class Vet : public testing::Test {
protected:
    Harness harness{{.scene = "RView5"}};
    Player child{harness, Manner::Careful};
};

TEST_F(Vet, TheFirstFinishIsRecorded)
{
    playToTheEnd(child);
    EXPECT_TRUE(engine().settings.getBool("Level4"));
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 5);
    EXPECT_EQ(game.LEVEL_NO, 15);
}

TEST_F(Vet, ALaterFinishWritesNothing)
{
    engine().settings.set("Level4", true);
    engine().settings.set("LEVELV", 3);
    playToTheEnd(child);
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 3);
}

TEST_F(Vet, TweezersLetGoWithAThornWaitAndKeepIt)
{
    examine(child);
    const Hint first = child.hint();
    harness.down(first.from);
    harness.move(first.via - kTweezersTip);
    harness.move(Vec2{364, 454} - kTweezersTip);
    harness.up({400, 400});
    EXPECT_EQ(slotAlpha(child, "Spike_1"), 0);
    EXPECT_EQ(slotAlpha(child, "Spike_2"), 1);
    EXPECT_LT(distance(child.hint().from, Vec2{552, 385}), 20);

    child.followHint(kTweezersTip);
    EXPECT_TRUE(harness.sprites("WQF_250520_V5_Spike.png").at(0)->visible());
}

TEST_F(Vet, OneDragLaysOnePlasterAndTheXrayIsPointedOutFromItsRisingTray)
{
    examine(child);
    pluckAndDrip(child);
    dynamic_cast<LevelFrame&>(harness.layer()).TipProbe->setScale(40); // It meets every sore at once.
    for (int plasters = 1; plasters <= 6; ++plasters) {
        use(child, 0.6, "a plaster");
        EXPECT_EQ(harness.recorder.count("sound", "WQF_250520_V5_BandageSFX.mp3"), plasters);
    }

    // Armed 0.2 s into the tray's rise, which first dips, the hand starts below the screen.
    const Hint shown = child.hint();
    const Sprite* xray = harness.sprites("WQF_250520_V4_Tool6.png").at(0);
    const Vec2 raised = child.middleOf(xray);
    EXPECT_NEAR(shown.from.x, raised.x, 1);
    EXPECT_NEAR(shown.from.y, raised.y - 500 - 49.7, 1);

    // On its way to the leg it passes over the raised X-ray, and a drag from there works.
    std::optional<Vec2> overXray;
    for (float along = 0; along <= 1 && !overXray; along += 0.01F)
        if (const Vec2 point = glm::mix(shown.from, shown.to, along); harness.boxOf(xray).contains(point))
            overXray = point;
    ASSERT_TRUE(overXray.has_value());
    child.drag(*overXray, shown.to);
    child.wait(0.6);
    EXPECT_EQ(harness.recorder.count("sound", "WQF_250520_V5_ObjDetectSFX.mp3"), 1);
}

TEST_F(Vet, CreamRubbedAndLetGoKeepsItsSpreadAndTheProbeIsParked)
{
    examine(child);
    pluckAndDrip(child);
    follow(child, 5);
    use(child, 1.5, "time heals");
    mendLeg(child);
    dripOnPaw(child);
    const Sprite* cream = harness.sprites("WQF_250520_V5_HPDrop2.png").at(0);
    const Vec2 spot = child.hint().from;
    harness.down(spot);
    harness.move(spot + Vec2{1, 0});
    harness.move(spot);
    harness.up(spot);

    EXPECT_EQ(dynamic_cast<LevelFrame&>(harness.layer()).TipProbe->position(), ParkPos);
    EXPECT_NEAR(cream->scale().x, 0.21, 1e-4);
}

TEST_F(Vet, TheTraceTheCountAndTheClockRunBesideTheirWaits)
{
    // In one move, so that the drop comes at a known moment. Answers how long the next arming then takes.
    const auto dropAsHinted = [&](Vec2 tip) {
        const Hint shown = child.hint();
        harness.down(shown.from);
        harness.move(shown.to - tip);
        const Seconds dropped = harness.time();
        harness.up(shown.to - tip);
        // The X-ray's hand comes into sight only on its way up from below the screen.
        const Sprite* xray = harness.sprites("WQF_250520_V4_Tool6.png").at(0);
        child.waitUntil("the next hint", [&] { return child.seesHint() || xray->opacity() == OpArmed; });
        return harness.time() - dropped;
    };
    EXPECT_NEAR(dropAsHinted({0, 50}), 0.5 + 3.5 + 0.5 + 1.4, 0.05);
    EXPECT_FALSE(harness.onScreen(harness.sprites("WQF_250520_V5_StethB.png").at(0)));
    EXPECT_NEAR(dropAsHinted({109, 58}), 0.5 + 6.05 + 0.5 + 1.4, 0.05);

    pluckAndDrip(child);
    follow(child, 5);
    EXPECT_NEAR(dropAsHinted({0, 0}), 0.5 + 0.5 + 2.0 + 0.5 + 0.2, 0.05); // The last plaster, and the clock.
}

} // namespace
} // namespace bw
