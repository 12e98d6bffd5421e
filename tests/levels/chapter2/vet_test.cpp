#include "levels/chapter2/vet_steps.h"
#include "toolkit/level_frame.h"

#include <gtest/gtest.h>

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

TEST_F(Vet, OneDragLaysOnePlasterAndTheXrayIsPointedOutInTheRaisedTray)
{
    examine(child);
    pluckAndDrip(child);
    dynamic_cast<LevelFrame&>(harness.layer()).TipProbe->setScale(40); // It meets every sore at once.
    const Vec2 tray = child.hint().from;
    for (int plasters = 1; plasters <= 6; ++plasters) {
        use(child, 0.6, "a plaster");
        EXPECT_EQ(harness.recorder.count("sound", "WQF_250520_V5_BandageSFX.mp3"), plasters);
    }
    EXPECT_LT(distance(child.hint().from, tray), 5);
    EXPECT_TRUE(child.sees("WQF_250520_V4_Tool6.png"));
}

} // namespace
} // namespace bw
