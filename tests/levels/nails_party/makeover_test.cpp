/*
 * Plays the makeover scene with a simulated child and checks what it leaves behind, from pictures
 * and dog slots to the log of sounds and particles. The shared steps carry the scene forward, and
 * they must run in the scene's own order, so a test about the trimmer goes through eyes, spa and
 * spray first. Where timing or single moves matter, the tests send touches straight to the harness
 * instead of going through the child.
 */
#include "engine/text.h"
#include "levels/nails_party/party_steps.h"

#include <gmock/gmock.h>

namespace bw::party {
namespace {

using testing::ElementsAre;

// Asks the slots one by one from 1 to count, so the answer is in rising order, and any alpha above
// zero counts as shown. With count 5 and just slot 3 visible it gives {3}, which lets one
// comparison also prove that the other four are hidden.
std::vector<int> shownSlots(const Skeleton& dog, std::string_view pattern, int count)
{
    std::vector<int> shown;
    for (int number = 1; number <= count; ++number)
        if (dog.slotAlpha(numbered(pattern, number)) > 0)
            shown.push_back(number);
    return shown;
}

class Makeover : public testing::Test {
protected:
    // Declared before the child, which is built from it.
    Harness game{{.scene = "PartyView"}};
    Player child{game, Manner::Careful};
};

TEST_F(Makeover, TheLastShadeAndLashesAndTheHairStyleGoToTheParty)
{
    child.wait(1.6);
    child.tapOn("TQB_Eyeshadow_Button_2.png");
    child.wait(3.0);
    // Shade 2 has already been tapped above, so finding 3 alone proves that a later choice
    // replaces the earlier one instead of adding to it.
    makeUpEyes(child, 3, 5);
    EXPECT_THAT(shownSlots(child.skeleton("TQM_dog_1_1"), "TQB_Eyeshadow_Use_%d", 5), ElementsAre(3));
    for (const auto step : {giveFaceSpa, sprayBeard, trimBeard, wipeLather, styleHair})
        step(child);
    child.waitForScene("PartyDecoration");

    EXPECT_THAT(shownSlots(child.skeleton("TQM_dog_1_1"), "TQB_Eyeshadow_Use_%d", 5), ElementsAre(3));
    EXPECT_THAT(shownSlots(child.skeleton("TQM_dog_1_1"), "TQB_Eyelash_Use_%d", 5), ElementsAre(5));
    EXPECT_THAT(shownSlots(child.skeleton("TQM_dog_1_4"), "TQB_Hair_%d", 4), ElementsAre(1));
    EXPECT_EQ(child.skeleton("TQM_dog_1_3").slotAlpha("Beard_Hair"), 0);
}

TEST_F(Makeover, TheTowelAndTheHairArrowWaitHiddenWhereTheyAreFirstUsed)
{
    const Sprite* towel = game.sprites("TQB_Towel_Use.png").at(0);
    EXPECT_EQ(towel->position(), Vec2(682, 294));
    EXPECT_EQ(towel->z(), 3);
    EXPECT_FALSE(towel->visible());

    // Pointing down the first stroke of the comb.
    const Sprite* arrow = game.sprites("TQB_Arrow.png").at(0);
    EXPECT_EQ(arrow->position(), Vec2(260, 725));
    EXPECT_TRUE(arrow->flippedY());
    EXPECT_FALSE(arrow->flippedX());
    EXPECT_FALSE(arrow->visible());
}

TEST_F(Makeover, CreamLetGoHalfWayKeepsItsWorkAndFallsSilent)
{
    makeUpEyes(child, 1, 1);
    const Skeleton& dog = child.skeleton("TQM_dog_1_2");
    const auto mask = [&] { return dog.slotAlpha("TQB_Green_Mask"); };
    child.rub(pointedAt(child), {{556, 653}}, [&] { return mask() > 0.5; });
    EXPECT_EQ(game.recorder.count("sound", "brushsoundnew.mp3"), 1);
    EXPECT_EQ(game.recorder.count("stop", "brushsoundnew.mp3"), 1);

    const float halfWay = mask();
    child.press(pointedAt(child));
    game.move({556, 653});
    // One move adds 0.005, so a whole mask takes about 200. The tolerance is far below one step: a
    // mask that started again from nothing, or a move that did not count, would fail here.
    EXPECT_NEAR(mask(), halfWay + 0.005, 1e-4);
    EXPECT_EQ(game.recorder.count("sound", "brushsoundnew.mp3"), 2);
}

TEST_F(Makeover, TheTowelIsHeardThoughTheCreamWasFinishedEarlyInItsLongSound)
{
    constexpr Vec2 kCreamOnFace{556, 653};
    makeUpEyes(child, 1, 1);
    const Skeleton& dog = child.skeleton("TQM_dog_1_2");
    child.rub(pointedAt(child), {kCreamOnFace}, [&] { return dog.slotAlpha("TQB_Green_Mask") > 0.9; });
    game.down(pointedAt(child));
    const Seconds soundStart = game.time();
    // The mask stands a little above 0.9, and 25 moves of 0.005 add 0.125, enough to pass 1. The x
    // shifts by one unit on odd moves so that the finger really moves.
    for (int move = 0; move < 25; ++move)
        game.move(kCreamOnFace + Vec2{move % 2, 0});
    game.up(kCreamOnFace);

    const auto bring = [&](Vec2 thumb, Vec2 place) {
        game.down(thumb);
        game.move(place);
        game.up(place);
    };
    for (const Vec2 eye : {Vec2{301, 654}, {453, 656}}) {
        child.wait(0.7);
        bring({683, 481}, eye);
    }
    child.wait(9.5);
    bring({682, 294}, {376, 553});
    // The waits alone take 0.7 + 0.7 + 9.5 = 10.9 seconds. If the towel came later than this
    // limit, the cream's sound would be over by itself and the check below would prove nothing.
    ASSERT_LT(game.time() - soundStart, 12.36);
    EXPECT_EQ(game.recorder.count("sound", "towel_use.mp3"), 1);
}

TEST_F(Makeover, TheTrimmerFinishesOnceThoughItsLastMoveMeetsSeveralSpots)
{
    makeUpEyes(child, 1, 1);
    giveFaceSpa(child);
    sprayBeard(child);
    const Vec2 thumb = pointedAt(child);
    const int bursts = game.recorder.count("particle", "clean.plist");

    // From right to left, so that the last to go is the first spot, with shaved ones still under the blade.
    child.press(thumb);
    const std::vector<Sprite*> spots = game.sprites("TQB_From1.png");
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
        const Vec2 blade = (*spot)->position() + Vec2{40, -40};
        // The finger stands away from the blade by the tool's offset: for a spot at (300, 400) the
        // blade is at (340, 360) and the finger at (360, 270).
        for (int moves = 0; moves < 50; ++moves)
            game.move(blade - Vec2{-20, 90} + Vec2{moves % 2, 0});
    }
    child.lift();

    EXPECT_FALSE(child.sees("TQB_From1.png"));
    // Counted from before the trimming, so bursts of earlier steps do not matter and a finish that
    // ran twice would show as two more.
    EXPECT_EQ(game.recorder.count("particle", "clean.plist"), bursts + 1);
}

} // namespace
} // namespace bw::party
