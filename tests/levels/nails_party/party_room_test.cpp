/*
 * Tests the party room against hasty taps, near misses and unusual sizes. The fixture starts in
 * the room itself, and the shared steps bring it to the gifts or the balloons. Fixed points are
 * tapped through the harness where a touch must land before things have settled, and the log of
 * sounds tells how often something happened. The banner test builds its own harness, since its
 * options must be set beforehand.
 */
#include "levels/nails_party/party_steps.h"

#include <gtest/gtest.h>

namespace bw::party {
namespace {

// In the cake's popup.
constexpr Vec2 kFirstChoice{142, 180};
constexpr Vec2 kSecondChoice{270, 180};
constexpr Vec2 kDone{686, 53};

class PartyRoom : public testing::Test {
protected:
    void reachTheGifts()
    {
        designCaps(child, 1);
        decorateCake(child, 1, 1);
    }

    Harness game{{.scene = "PartyDecoration"}};
    Player child{game, Manner::Careful};
};

TEST_F(PartyRoom, ADecorationThatLandsAfterDoneDoesNotLetTheFlowersBeSkipped)
{
    designCaps(child, 1);
    game.tap(child.hint().from);
    child.wait(1.0);
    game.tap(kFirstChoice);
    child.wait(0.6);

    // The last button's arrival frees the level while this second choice is still in the air.
    game.tap(kSecondChoice);
    // Done has to come while the second decoration is still flying, so this wait must stay shorter
    // than the flight.
    child.wait(0.2);
    game.tap(kDone);
    child.wait(2.0);
    ASSERT_TRUE(child.sees("TQB_decoration_2.png"));
    ASSERT_TRUE(child.sees("Flower_B_5.png"));
    // The flowers are there but none is chosen yet, so the late landing must not have brought Done
    // back.
    EXPECT_FALSE(child.sees("TQB_Done_Button.png"));
}

TEST_F(PartyRoom, AHastySecondDoneStillBringsTheFourGiftsInOrder)
{
    designCaps(child, 1);
    child.followHint();
    child.tapOn("TQB_decoration_B_1.png");
    child.wait(0.5);

    // Both times, Done comes while buttons are still arriving.
    game.tap(kDone);
    child.wait(0.25);
    game.tap(kFirstChoice);
    child.wait(0.5);
    // Makes sure the second Done really is early: if the fifth flower had already arrived, the
    // test would no longer try the hasty case.
    ASSERT_FALSE(child.sees("Flower_B_5.png"));
    game.tap(kDone);
    ASSERT_EQ(game.recorder.count("sound", "popup_close.mp3"), 2);
    // Counted after the popup has closed for the second time. A flower button still arriving later
    // would raise the number.
    const int arrivals = game.recorder.count("sound", "Button_Scale.mp3");

    child.wait(2.0);
    EXPECT_EQ(game.recorder.count("sound", "Button_Scale.mp3"), arrivals);
    EXPECT_TRUE(child.sees("Box_Thumb_1.png"));
    placeGifts(child);
    openGifts(child);
    child.wait(1.0);
    for (const char* gift : {"Gift_1.png", "Gift_2.png", "Gift_3.png", "Gift_4.png"})
        EXPECT_TRUE(child.sees(gift)) << gift;
}

TEST_F(PartyRoom, ABoxSnapsOnlyCloseToItsOwnSpot)
{
    reachTheGifts();
    const Hint shown = child.hint();
    child.press(shown.from);
    const int placed = game.recorder.count("sound", "bubble_pop.mp3");
    // The box's own spot is (699, 46). The first point is far from it, and the other two are 21
    // away along one axis.
    for (const Vec2 miss : {Vec2{163, 214}, {699 - 21, 46}, {699, 46 + 21}})
        game.move(miss);
    EXPECT_EQ(game.recorder.count("sound", "bubble_pop.mp3"), placed);
    // 19 off on both axes is nearly 27 in a straight line, yet it must snap: the limit holds for
    // each axis by itself, not for the distance.
    game.move({699 - 19, 46 + 19});
    EXPECT_EQ(game.recorder.count("sound", "bubble_pop.mp3"), placed + 1);
}

TEST_F(PartyRoom, TwoLastPopsCloseTogetherGiveOneFinale)
{
    reachTheGifts();
    placeGifts(child);
    openGifts(child);
    for (int balloon = 1; balloon <= 4; ++balloon)
        popBalloon(child);
    child.wait(2.0);
    // The last two balloons are popped with no wait between them, so both pops can find the room
    // empty. The cheer must still be heard once.
    game.tap({451, 880});
    game.tap({617, 640});
    ASSERT_EQ(game.recorder.count("sound", "baloon_pop.mp3"), 6);

    child.wait(10);
    EXPECT_EQ(game.recorder.count("sound", "Ballon_happyBirthday.mp3"), 2);
    EXPECT_EQ(game.recorder.count("sound", "cheer.mp3"), 1);
    EXPECT_NEAR(child.find("UI_Next.png").x, 700, 1);
}

TEST_F(PartyRoom, AHammerTallEnoughToReachSendsTheBalloonsUp)
{
    // Lies below the level's bottom edge, so it can be touched only where the room is seen that
    // far down.
    constexpr Vec2 kHandle{400, -100};
    Sprite* hammer = game.sprites("TQB_Hammer_2.png").front();
    hammer->setSize({200, 320}); // As another pack might draw it.
    const Vec2 home = hammer->position();
    child.wait(1.6);

    // Dropped in the wrong place, the hammer must return to exactly where it was, even with its
    // new size.
    child.drag(kHandle, {200, 300});
    child.wait(0.6);
    EXPECT_EQ(hammer->position(), home);

    child.drag(kHandle, {524, 151});
    child.wait(6.5);
    // A pop here proves that the second drag worked, as a balloon has to have risen to this point.
    game.tap({257, 720});
    EXPECT_EQ(game.recorder.count("sound", "baloon_pop.mp3"), 1);
}

TEST(PartyRoomUnderABanner, NothingThatWaitsBelowTheScreenCanBeReached)
{
    HarnessOptions options{.scene = "PartyDecoration"};
    options.host.byMethod["bannerHeight"] = "90";
    Harness game(options);
    game.wait(2.0);
    for (const char* image :
         {"TQB_Hammer_2.png", "TQB_Cake_in_Table.png", "TQB_Balloon_1.png", "TQB_Balloon_2.png", "TQB_Balloon_3.png",
          "Box_Thumb_1.png", "Box_Thumb_2.png", "Box_Thumb_3.png", "Box_Thumb_4.png"}) {
        // Without this, a picture that no sprite carries would pass the loop below with nothing
        // checked.
        ASSERT_FALSE(game.sprites(image).empty()) << image;
        for (const Sprite* sprite : game.sprites(image))
            EXPECT_FALSE(game.onScreen(sprite)) << image;
    }
}

} // namespace
} // namespace bw::party
