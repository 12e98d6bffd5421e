/*
 * Checks the rules of the dress-up level: which garment a tap brings on, when a tap is refused or
 * dropped, and when Next appears. The tests tap category buttons and then read the puppy's
 * skeleton slots.
 */
#include "levels/newborn/button_list_steps.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists the visible slots by category and then by number, whatever order they were put on in, so
// the tests can compare exact sequences.
std::vector<std::string> garmentsOn(const Player& child)
{
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_dress_up");
    std::vector<std::string> worn;
    for (const char* slots : {"D_%d", "P_%d", "Su_%d", "C_%d", "Sho_%d", "S_%d"})
        for (const std::string& slot : numberedRange(slots, 1, 6))
            if (puppy.slotAlpha(slot) > 0)
                worn.push_back(slot);
    return worn;
}

class DressUp : public testing::Test {
protected:
    DressUp() { child.wait(2.0); }

    void tap(int category, Seconds pause = 0.6)
    {
        child.tap(categoryButton(child, category));
        child.wait(pause);
    }

    Harness harness{{.scene = "View6"}};
    Player child{harness, Manner::Careful};
};

TEST_F(DressUp, NeckwearWaitsForATop)
{
    tap(6, 2.0);
    EXPECT_THAT(garmentsOn(child), IsEmpty());
    EXPECT_EQ(harness.recorder.count("sound", "Other button.mp3"), 0);
    EXPECT_FALSE(child.sees("UI_Next.png"));

    tap(1);
    // The neckwear starts at S_1, so the refused tap before did not use up a garment.
    tap(6);
    EXPECT_THAT(garmentsOn(child), ElementsAre("D_1", "S_1"));
    EXPECT_EQ(child.visible("KVD_120621_V6Tool6.png")->opacity(), 254);
}

TEST_F(DressUp, GarmentsComeRoundAgainAndAHastyTapIsDropped)
{
    // Six garments make a full round, so the seventh tap is back at P_1.
    for (int taps = 0; taps < 7; ++taps)
        tap(2);
    // Only 0.3 seconds pass before the next tap, which is therefore dropped and leaves no C_1.
    tap(3, 0.3);
    tap(4);
    EXPECT_THAT(garmentsOn(child), ElementsAre("P_1", "Su_1"));
}

TEST_F(DressUp, NextComesWithTheFirstGarmentAndStays)
{
    tap(4, 1.6);
    const Sprite* next = child.visible("UI_Next.png");
    ASSERT_NE(next, nullptr);
    const Vec2 arrivedAt = next->position();
    tap(4, 1.2);
    // An unchanged position shows that a second garment does not send the button in again.
    EXPECT_EQ(next->position(), arrivedAt);
    EXPECT_EQ(harness.recorder.count("particle", "FullSComp.plist"), 0);
}

TEST(DressUpThumbnail, CarriesThePuppyWithNothingOn)
{
    Harness harness({.scene = "NewLevelScreen"});
    const Player child(harness, Manner::Careful);
    EXPECT_EQ(child.skeleton("KVD_20419_puppy_dress_up").parent(), harness.sprites("ZE_LevelView_7.png").at(0));
    EXPECT_THAT(garmentsOn(child), IsEmpty());
}

} // namespace
} // namespace bw
