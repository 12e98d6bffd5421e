/*
 * Checks the bone-digging game: how covers come off, how the clock runs across both rounds, and
 * what a win, a loss or leaving does to it. The fixture waits out the introduction, and its
 * helpers carry a test to the second round or to a given clock reading. The clock lives in the
 * shared game state and so outlasts a scene, which is why several tests compare it with the bar on
 * screen. A last test reads drawn pixels to tell the toy list's garden from the game's.
 */
#include "levels/newborn/mini_game_steps.h"

#include "engine/progress_bar.h"
#include "platform/gl_renderer.h"
#include "state/game_state.h"
#include "state/scene_directory.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using namespace mini_games;

constexpr Seconds kIntro = 6.55;

class FindTheBone : public testing::Test {
protected:
    FindTheBone() { child.wait(kIntro); }

    // Goes over all the boxes twice, because the first tap opens a cover and the second clears it.
    // The pauses in tapEach keep the taps from being dropped as hasty.
    void uncover(const std::vector<Vec2>& boxes)
    {
        tapEach(child, boxes);
        tapEach(child, boxes);
    }

    void reachSecondRound()
    {
        uncover(kOverFirstBone);
        child.followHint();
        waitForSecondRound(child);
    }

    void waitForClock(float percent)
    {
        // Exact comparison works because the clock moves in steps of 5, which a float holds
        // without rounding.
        child.waitUntil("the clock", [percent] { return game.ProgressV == percent; });
    }

    void startAgain()
    {
        // Puts the game back to its first round; the clock is deliberately left alone, for the
        // tests to examine.
        game.RSCENE_NO = 1;
        engine().scenes.replace(CreateScene("MiniGame2"));
        child.waitForScene("MiniGame2");
        child.wait(kIntro);
    }

    int taps() const { return harness.recorder.count("sound", "Tap Button.mp3"); }
    std::size_t closedCovers() const { return harness.sprites("KVD_120621_Mini2Box3.png").size(); }
    float bar() const { return dynamic_cast<ProgressBar&>(*child.visible("KVD_120621_CMNPBMid.png")).percent(); }

    Harness harness{{.scene = "MiniGame2"}};
    Player child{harness, Manner::Careful};
};

TEST_F(FindTheBone, ACoverTakesTwoUnhurriedTapsAndNoneOnceTheBoneIsBare)
{
    const Vec2 box{173, 75};
    harness.tap(box);
    harness.tap(box);
    // The second tap came too soon and made no sound.
    EXPECT_EQ(taps(), 1);
    EXPECT_FALSE(child.seesHint());
    child.wait(0.25);
    tapEach(child, {box, box});
    EXPECT_EQ(taps(), 2);

    tapEach(child, kOverFirstBone);
    // Leaves out the first box, so one half-open cover still hides part of the bone.
    tapEach(child, {kOverFirstBone.begin() + 1, kOverFirstBone.end()});
    EXPECT_FALSE(child.seesHint());
    tapEach(child, {kOverFirstBone.front(), {173, 412}});
    EXPECT_TRUE(child.seesHint());
    // Six of the twenty covers were opened: the lone box and the five over the bone. The tap at
    // {173, 412} came after the bone was bare, or 13 would be left.
    EXPECT_EQ(closedCovers(), 14);
}

TEST_F(FindTheBone, TheSecondRoundGoesOnWithTheClockAndReplayStartsAfresh)
{
    reachSecondRound();
    EXPECT_EQ(closedCovers(), 16);
    EXPECT_EQ(bar(), 20);
    EXPECT_FLOAT_EQ(child.visible("KVD_120621_Mini2PBClockS.png")->rotation(), 4 * 18.4F);

    // From 20 percent there are sixteen steps of 5 to go, and time runs out between 15 and 16
    // seconds from here.
    child.wait(15.0);
    EXPECT_FALSE(child.sees(kFailText));
    child.wait(1.0);
    EXPECT_TRUE(child.sees(kFailText));

    child.tapOn(kReplayButton);
    child.waitForScene("MiniGame2");
    child.find("KVD_120621_Mini2Popup.png");
    EXPECT_EQ(closedCovers(), 20);
    EXPECT_EQ(bar(), 0);
}

TEST_F(FindTheBone, ABareBoneCannotBeTakenOnceTheTimeIsUp)
{
    uncover(kOverFirstBone);
    child.waitUntil("the fail popup", [this] { return child.sees(kFailText); });
    EXPECT_FALSE(child.seesHint());
    harness.tap(kOverFirstBone.back());
    // Five covers at two taps each make ten, so the tap on the bare bone added nothing.
    EXPECT_EQ(taps(), 10);
    child.tapOn(kNextButton);
    child.waitForScene("View7");
}

TEST_F(FindTheBone, TheLastTickDuringTheBonesFlightDoesNotFailTheGame)
{
    reachSecondRound();
    uncover(kOverSecondBone);
    waitForClock(95);
    // Brings the tap close to the last step, so that the clock reaches 100 while the bone is still
    // flying.
    child.wait(0.75);
    harness.tap(kOverSecondBone.front());
    waitForClock(100);
    child.wait(3.0);
    EXPECT_TRUE(child.sees(kWinText));
    EXPECT_FALSE(child.sees(kFailText));
    EXPECT_EQ(game.ProgressV, 0);
}

TEST_F(FindTheBone, AGameLeftHalfWayKeepsItsClockButOneThatEndedRewindsIt)
{
    waitForClock(40);
    harness.back();
    child.wait(3.0);
    // The question whether to leave holds the clock, which would otherwise have moved on in three
    // seconds.
    EXPECT_EQ(game.ProgressV, 40);
    child.tapOn("KVD_120621_Ad_PopupNoBtn.png");
    child.waitForScene("MiniGame2");
    harness.back();
    child.tapOn("KVD_120621_Ad_PopupYesBtn.png");
    child.waitForScene("NewLevelScreen");

    // The chooser in the garden would open it so.
    startAgain();
    EXPECT_EQ(bar(), 40);
    child.find(kFailText);
    child.wait(3.0);
    // The bar stays full for the eye while the stored clock is already rewound for the next game.
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(game.ProgressV, 0);
    EXPECT_EQ(game.TimerV, 0);
    harness.back();
    child.tapOn("KVD_120621_Ad_PopupYesBtn.png");
    child.waitForScene("NewLevelScreen");

    startAgain();
    EXPECT_EQ(bar(), 0);
    child.wait(2.0);
    EXPECT_FALSE(child.sees(kFailText));
    EXPECT_EQ(game.ProgressV, 10);
}

/// The toy list's chevrons say that it scrolls. The game stands on the same garden without the list, where they
/// would be two buttons that do nothing.
TEST(ListChevrons, ShowAboveAndBelowTheToysButNotInTheGame)
{
    // On the strokes of the four chevrons.
    const std::vector<Vec2> strokes{{85, 635}, {85, 609}, {85, -65}, {85, -39}};
    for (const auto& [scene, shown] : {std::pair{"View7", true}, std::pair{"MiniGame2", false}}) {
        Harness game({.scene = scene, .drawing = true});
        game.wait(kIntro);
        engine().draw();
        const Bitmap screen = game.glRenderer()->read(nullptr);
        for (const Vec2 point : strokes) {
            // Turns layer units into pixels by way of the point's share of the visible area.
            const Vec2 at =
                game.layer().toWorld(point) / engine().visibleSize().extent() * Vec2{screen.width, screen.height};
            // The bitmap's rows count from the top and world heights from the bottom, so in a
            // picture of 100 rows a point 1 up is on row 99.
            const Pixel pixel =
                screen.pixels.at((screen.height - static_cast<int>(at.y)) * screen.width + static_cast<int>(at.x));
            const bool blue = pixel.blue > 200 && pixel.red < 120;
            EXPECT_EQ(blue, shown) << scene << " at " << point.x << ", " << point.y;
        }
    }
}

} // namespace
} // namespace bw
