/*
 * Tests the bedroom's litter, cleaning tools and clock, reading sprites directly for exact
 * opacity, place and rotation. Shared steps bring the room to the point under test, and the
 * harness then counts time and moves precisely, while asking the child for a hint also lets the
 * game run on until one is shown.
 */
#include "engine/progress_bar.h"
#include "levels/newborn/bedroom_steps.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using namespace bedroom_steps;

class Bedroom : public testing::Test {
protected:
    Sprite& sprite(std::string_view image, std::size_t index = 0) const { return *game.sprites(image).at(index); }

    // Shifts the finger by one unit on odd moves, so that no two moves in a row are at the same
    // point.
    void scrub(Vec2 finger, int moves)
    {
        for (int move = 0; move < moves; ++move)
            game.move(finger + Vec2{move % 2, 0});
    }

    Harness game{{.scene = "View1"}};
    Player child{game, Manner::Careful};
};

TEST_F(Bedroom, LitterWaitsForTheIntroAndFliesBackWhenDropped)
{
    const Sprite& piece = sprite("KVD_120621_V1DustItem4.png");
    game.wait(6.3);
    game.tap(piece.position());
    EXPECT_TRUE(piece.visible());

    // The same piece ignored a tap at 6.3 seconds and must be free at 6.5, so the intro has to end
    // between the two.
    game.wait(0.2);
    child.drag(piece.position(), {400, 700});
    EXPECT_FALSE(piece.visible());
    EXPECT_LT(distance(child.hint().from, sprite("KVD_120621_V1DustItem1.png").position()), 20);
    EXPECT_TRUE(piece.visible());
}

TEST_F(Bedroom, AToolLetGoFliesToItsPlaceOnScreenAndTheWorkIsKept)
{
    binLitter(child);
    const Sprite& first = sprite("KVD_120621_V1BroomDust1.png");
    const Sprite& second = sprite("KVD_120621_V1BroomDust2.png");
    game.down(child.hint().from);
    scrub(first.position() - kChores[0].tip, 122);
    // Each move takes 2 off: 255 - 122 * 2 = 11. Five more would leave 1, but the patch must be
    // gone by then.
    EXPECT_EQ(first.opacity(), 11);
    scrub(first.position() - kChores[0].tip, 5);
    EXPECT_EQ(first.opacity(), 0);
    EXPECT_EQ(game.recorder.count("stop", "KVD_120621_V1TowelRub.mp3"), 1);

    scrub(second.position() - kChores[0].tip, 10);
    const Sprite* broom = child.visible("KVD_120621_V1UTool2A1.png");
    // The broom may be showing either of two pictures at this moment, so both are tried.
    broom = broom ? broom : child.visible("KVD_120621_V1UTool2A2.png");
    ASSERT_NE(broom, nullptr);
    game.up({400, 700});
    game.wait(0.45);
    EXPECT_LT(distance(broom->position(), {125, 103}), 30);
    EXPECT_EQ(game.recorder.count("stop", "KVD_120621_V1TowelRub.mp3"), 2);

    game.wait(0.3);
    EXPECT_TRUE(child.seesHint());
    // Ten moves took 20 off the second patch, and letting go of the broom must not give it back.
    EXPECT_EQ(second.opacity(), 235);
    EXPECT_NEAR(dynamic_cast<ProgressBar&>(sprite("KVD_120621_CMNPBMid.png")).percent(), 133 * 0.39, 0.01);
}

TEST_F(Bedroom, TheClockTakesItsHandsInEitherOrderButOnlyOnTheirOwnMarks)
{
    playUpToTheClock(child);
    // Several clock hands share one picture and are told apart by their order in the scene.
    const Sprite& wallHourHand = sprite("KVD_120621_V1ClockArrow.png", 1);
    const Sprite& minuteHand = sprite("KVD_120621_V1ClockArrow.png", 2);
    const Sprite& hourHand = sprite("KVD_120621_V1ClockArrow.png", 3);

    game.tap(kNine);
    game.tap(kThree);
    // Six is the other hand's mark, so neither the taps nor this drag may set a hand.
    child.drag(kNine, kSix);
    game.wait(1.0);
    EXPECT_NEAR(minuteHand.rotation(), 180, 5);
    EXPECT_NEAR(hourHand.rotation(), 90, 10);

    // Begins with the hand at three, the opposite order to the playthrough.
    child.drag(kThree, kSix);
    child.drag(kSix, kTwelve); // At once: the hands do not wait to be armed.
    EXPECT_EQ(wallHourHand.rotation(), 180);
    game.wait(0.9);
    EXPECT_FALSE(child.seesHint());
    EXPECT_LT(distance(child.hint().from, sprite("KVD_120621_V1Lamp2.png").position()), 20);
}

} // namespace
} // namespace bw
