/*
 * Checks how choices made in the decoration level show up there, in newborn care and on a later
 * visit. Tests give a number of taps for each icon, reopen a scene and compare the list of room
 * pieces on screen. The choices outlast the scenes, so a test can carry them from one to the next.
 */
#include "harness/player.h"
#include "state/scene_directory.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class RoomDecoration : public testing::Test {
protected:
    /// Goes through the icons as they are offered, tapping each so many times.
    void choose(std::initializer_list<int> tapsOnEach)
    {
        for (const int taps : tapsOnEach) {
            // Kept for all the taps on this icon; the hint is asked again only after Done has
            // moved the level on.
            const Vec2 icon = child.hint().from;
            for (int tap = 0; tap < taps; ++tap)
                child.tap(icon);
            child.tapOn("UI_Done.png");
        }
    }

    void open(std::string_view scene)
    {
        engine().scenes.replace(CreateScene(scene));
        child.wait(0.1);
    }

    /// The numbered pieces of the room that are on screen, by their short names.
    std::vector<std::string> room() const
    {
        std::vector<std::string> shown;
        // Tries each piece with the numbers 0 to 6 and keeps those in sight, so a piece showing
        // two variants at once would be listed twice.
        for (const char* piece : {"Wall", "WallPattern", "Floor", "BedBck", "BedFrnt", "BedPillow", "Curtain", "Mat",
                                  "CribToy", "ChairToy"})
            for (int variant = 0; variant <= 6; ++variant)
                if (const std::string name = piece + std::to_string(variant);
                    child.sees("KVD_120621_V4" + name + ".png"))
                    shown.push_back(name);
        return shown;
    }

    Harness game{{.scene = "View4"}};
    Player child{game, Manner::Careful};
};

TEST_F(RoomDecoration, AnUndecoratedRoomIsBareHereAndTrimmedForTheNewborn)
{
    EXPECT_THAT(room(), UnorderedElementsAre("Wall0", "Floor0", "BedBck0", "BedFrnt0", "BedPillow0", "Mat1"));
    open("View5");
    EXPECT_THAT(room(),
                UnorderedElementsAre("Wall0", "WallPattern1", "Floor0", "Curtain1", "Mat1", "CribToy1", "ChairToy1"));
}

TEST_F(RoomDecoration, TheChosenRoomAppearsInNewbornCare)
{
    // The taps go to wall, pattern, floor, bed, pillow, curtain, mat, crib toy and chair toy. Four
    // taps give WallPattern4 but Mat5, as a mat 1 already lies there while the first pattern has
    // yet to appear. Newborn care shows no bed or pillow.
    choose({5, 4, 1, 3, 2, 2, 4, 6, 3});
    open("View5");
    EXPECT_THAT(room(),
                UnorderedElementsAre("Wall5", "WallPattern4", "Floor1", "Curtain2", "Mat5", "CribToy6", "ChairToy3"));
}

TEST_F(RoomDecoration, EveryVariantExistsAndEachRangeWraps)
{
    // Each count is one full round. The wall has variants 0 to 6, so seven taps return to 0; the
    // pattern has 1 to 6 and starts hidden, so its seventh tap shows 1 again.
    choose({7, 7, 7, 6, 6, 7, 6, 7, 7});
    EXPECT_THAT(room(), UnorderedElementsAre("Wall0", "WallPattern1", "Floor0", "BedBck0", "BedFrnt0", "BedPillow0",
                                             "Curtain1", "Mat1", "CribToy1", "ChairToy1"));
    EXPECT_THAT(game.recorder.names("missing"), testing::IsEmpty());
}

TEST_F(RoomDecoration, ALaterVisitHidesTheTrimmingsAndCountsOnFromTheLastChoice)
{
    choose({2, 3});
    open("View4");
    EXPECT_THAT(room(), UnorderedElementsAre("Wall2", "Floor0", "BedBck0", "BedFrnt0", "BedPillow0", "Mat1"));
    choose({1, 1});
    // The pattern was hidden on this visit, yet one tap goes on from 3 to 4.
    EXPECT_THAT(room(), IsSupersetOf({"Wall3", "WallPattern4"}));
}

TEST_F(RoomDecoration, AHastyTapKeepsDoneFromSlidingOffAndTheToySwingsOnlyOnce)
{
    // Goes through the first seven icons to get to the crib toy.
    choose({1, 1, 1, 1, 1, 1, 1});
    const Vec2 icon = child.middleOf(child.visible("KVD_120621_V4PTool8.png"));
    for (int tap = 0; tap < 3; ++tap) {
        child.wait(0.1);
        child.tap(icon);
    }
    child.wait(2);
    ASSERT_TRUE(child.sees("KVD_120621_V4CribToy3.png"));
    // Three quick taps must not pile up three swings on the toy.
    EXPECT_EQ(child.visible("KVD_120621_V4CribToy3.png")->runningActions(), 1);
    ASSERT_TRUE(child.sees("UI_Done.png"));
    child.tapOn("UI_Done.png");
    EXPECT_NEAR(child.hint().from.x, 690, 1);
}

} // namespace
} // namespace bw
