/*
 * Tests what finishing the feeding level stores, and how its hints, drags and animations behave on
 * the way there. The tests reach their stage with the steps from feeding_steps.h, then look at
 * sprites, the puppy's slots and recorded events. Since the steps depend on each other, a late
 * stage is reached by playing everything before it.
 */
#include "levels/chapter2/feeding_steps.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

using namespace feeding_steps;

class Feeding : public testing::Test {
protected:
    // A missing sprite makes at() throw, which fails the test instead of reading past the end.
    Sprite& sprite(std::string_view image, std::size_t index = 0) const { return *harness.sprites(image).at(index); }

    Harness harness{{.scene = "RView3"}};
    Player child{harness, Manner::Careful};
};

TEST_F(Feeding, TheFirstFinishIsRecordedAndLeavesTheLevelOrderAlone)
{
    engine().settings.set("LEVELV", 5);
    harness.recorder.events.clear();
    const int slot = game.CURRENTLEVEL;
    playWholeMeal(child);
    EXPECT_TRUE(harness.recorder.names("store").empty());

    child.pressNext();
    EXPECT_TRUE(engine().settings.getBool("Level2"));
    // A first finish writes 3 even over the higher 5 stored above.
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 3);
    EXPECT_EQ(harness.recorder.count("store", "MAINLEVEL13_OPEN"), 0);
    EXPECT_EQ(game.LEVEL_NO, 13);
    EXPECT_EQ(game.CURRENTLEVEL, slot);
}

TEST_F(Feeding, ALaterFinishChangesNoKey)
{
    engine().settings.set("Level2", true);
    engine().settings.set("LEVELV", 5);
    playWholeMeal(child);
    child.pressNext();
    EXPECT_EQ(engine().settings.getInt("LEVELV"), 5);
    EXPECT_EQ(game.LEVEL_NO, 13);
}

TEST_F(Feeding, AWishIsShownForTheTwoSecondsOfItsSteps)
{
    const Sprite& bubble = sprite("WQF_250520_V3_ThinkPopup.png");
    // The bubble is still over half its size at 1.9 s and has shrunk to nothing at 2.0 s, which
    // pins the end of the wish to a tenth of a second.
    harness.wait(1.9);
    EXPECT_GT(bubble.scale().x, 0.5);
    harness.wait(0.1);
    EXPECT_EQ(bubble.scale(), Vec2(0, 0));
    EXPECT_EQ(harness.recorder.count("sound", "ZoomOut1.mp3"), 1);
}

TEST_F(Feeding, TheCapIsHintedAndTappedWhereItsOwnParentHasIt)
{
    // Four hints take the bottle as far as the water, as in makeMilk. The cap's turn comes again
    // next.
    child.followHint();
    child.followHint();
    child.followHint();
    child.followHint();
    // The bottle's two halves only differ when one is moved.
    Sprite& front = sprite("WQF_250520_Make_MilkUp.png");
    front.setPosition(front.position() + Vec2{200, 0});
    const Sprite& cap = sprite("WQF_250520_Make_MilkCap.png");

    EXPECT_LT(distance(child.hint().from, child.middleOf(&cap)), 20);
    harness.tap(child.middleOf(&cap));
    harness.wait(0.6);
    EXPECT_EQ(cap.position(), Vec2(125, 368));
}

TEST_F(Feeding, MilkRisesInTheDishAndIsGoneOnceDrunk)
{
    makeMilk(child);
    const Skeleton& puppy = child.skeleton("WQF_250520_p_1_eating");
    child.followHint();
    child.waitUntil("the first milk", [&] { return puppy.slotAlpha("MIlk") > 0; });
    // 0.9 s into the rise the milk is at half strength. It has to be full by the time the puppy
    // drinks.
    harness.wait(0.9);
    EXPECT_FLOAT_EQ(puppy.slotAlpha("MIlk"), 0.5);

    child.waitUntil("drinking", [&] { return puppy.animation() == "Milk"; });
    EXPECT_EQ(puppy.slotAlpha("MIlk"), 1);
    EXPECT_EQ(std::ranges::count(harness.recorder.loops(), "WQF_250520_V2_WaterAddSFX.mp3"), 0);
    child.waitUntil("licked lips", [&] { return puppy.animation() == "Random_3"; });
    EXPECT_EQ(puppy.slotAlpha("MIlk"), 0);
}

TEST_F(Feeding, TheScoopPoursOnlyOnceDippedAndKeepsItsFlourWhenLetGo)
{
    makeMilk(child);
    serveMilk(child);
    child.followHint();
    const Hint viaJar = child.hint();
    const Sprite& scoop = sprite("WQF_250520_V3_FlourBwlB.png");
    const Sprite& flourInBowl = sprite("WQF_250520_BV_BigBFlour.png");

    // This drag goes straight to the bowl and leaves out the jar, so the scoop must return with
    // nothing poured.
    child.drag(viaJar.from, viaJar.to);
    harness.wait(3.0);
    EXPECT_EQ(scoop.position(), Vec2(534, 280));
    EXPECT_EQ(flourInBowl.opacity(), 0);

    // Now the scoop is let go at the jar. It keeps its flour, so the next hint starts from there
    // and following it fills the bowl.
    child.drag(viaJar.from, viaJar.via);
    EXPECT_LT(distance(child.hint().from, {637, 463}), 20);
    child.followHint();
    harness.wait(3.0);
    EXPECT_EQ(flourInBowl.opacity(), 255);
}

TEST_F(Feeding, BiscuitsGoToTheirOwnPlacesInAnyOrderAndTheLastCanBeTriedAgain)
{
    playUpToThePlate(child);
    const Vec2 plate = child.hint().to;
    const auto onTray = [&](std::size_t i) -> Sprite& { return sprite("WQF_250520_R3OV_Biscuit3.png", i); };
    // The order 3, 0, 2 leaves biscuit 1 for last. The same index is used on the tray and on the
    // plate, so each biscuit must fill its own place and not just the next free one.
    for (const std::size_t i : {3, 0, 2}) {
        child.drag(child.middleOf(&onTray(i)), plate);
        harness.wait(1.0);
        EXPECT_TRUE(sprite("WQF_250520_V3OV_PlateBiscuit.png", i).visible());
    }
    harness.tap(child.middleOf(&onTray(0)));
    EXPECT_TRUE(child.seesHint()) << "an emptied spot was picked";

    // The last one is let go, and is not yet back in sight when the stage is armed.
    harness.tap(child.middleOf(&onTray(1)));
    harness.wait(0.6);
    EXPECT_TRUE(onTray(1).visible());
    // Hiding the biscuit by hand brings about the moment when it is still out of sight. The hint
    // must lead to it all the same.
    onTray(1).hide();
    child.followHint();
    child.waitUntil("biscuits in the tool tray", [&] { return child.sees("WQF_250520_V3_PanTool21.png"); });
}

} // namespace
} // namespace bw
