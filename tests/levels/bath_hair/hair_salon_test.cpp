/*
 * Tests how the hair salon treats touches and progress, and measures the hair pictures it paints
 * into view. The fixture plays up to a stage with the shared steps, and uses single dabs where a
 * test has to control what a touch reaches. Washing, drying and curling are played in that order
 * after Done, since each needs the one before. The picture test runs no scene and reads the asset
 * pack from disk.
 */
#include "levels/bath_hair/hair_salon/salon.h"
#include "levels/bath_hair/hair_salon_steps.h"
#include "platform/bitmap.h"
#include "platform/disk_files.h"
#include "toolkit/idioms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace bw::hair_steps {
namespace {

constexpr Vec2 kSprayTool{70, 664};
constexpr Vec2 kFirstColour{192, 628};
constexpr Vec2 kSecondColour{192, 483};

class HairSalon : public testing::Test {
protected:
    /// Carries a tool to a point in one move, and lets it go.
    void dab(Vec2 tool, Vec2 point)
    {
        game.down(tool);
        game.move(point);
        game.up(point);
        game.wait(0.7);
    }

    void dabOnFirstColour()
    {
        growHair(child);
        openColours(child);
        dab(kFirstColour, kSprayPath[2]);
    }

    Harness game{{.scene = "HairStyleView"}};
    Player child{game, Manner::Careful};
};

TEST_F(HairSalon, SprayingGoesOnWhereItStopped)
{
    dab(kSprayTool, {400, 200});
    EXPECT_EQ(game.recorder.count("sound", "starTouch.mp3"), 0);
    // Each of the eight spots gets a dab of its own with a release after it, so a single starTouch
    // at the end means that progress was kept between dabs.
    for (const Vec2 spot : kSprayPath)
        dab(kSprayTool, spot);
    EXPECT_EQ(game.recorder.count("sound", "starTouch.mp3"), 1);
}

TEST_F(HairSalon, TheDryerNeedsNineDropsWhateverTheColouringCountedAndLeavesNoRing)
{
    // The colouring stops after one dab, and whatever it has counted by then must not shorten the
    // nine drops.
    dabOnFirstColour();
    pressDone(child);
    washHair(child);
    dryHair(child);
    EXPECT_EQ(game.recorder.count("particle", "okiconsnow.plist"), 9);
    EXPECT_FALSE(child.sees("white_ring.png"));
}

TEST_F(HairSalon, TheCurlsHaveTheColourThatIsOnTheHair)
{
    dabOnFirstColour();
    // {400, 200} misses the hair, as in the first test. The second colour is picked up but paints
    // nothing, so the curls must still be of colour 1.
    dab(kSecondColour, {400, 200});
    pressDone(child);
    washHair(child);
    dryHair(child);
    curlHair(child);
    EXPECT_TRUE(child.sees("HSstyle_colour_0000_style_c_1.png"));
    EXPECT_FALSE(child.sees("HShair_colour_1.png"));
    EXPECT_FALSE(child.sees("HShair_0006_0.png"));
}

TEST_F(HairSalon, ATouchThatPicksDoesNotAlsoPressDone)
{
    // As it may be with another asset pack.
    const auto layDoneOver = [this](Vec2 point) { child.visible("Done_Button.png")->setPosition(point); };

    dabOnFirstColour();
    layDoneOver(kSecondColour);
    dab(kSecondColour, kSprayPath[2]);
    EXPECT_TRUE(child.sees("HShair_colour_2.png"));
    EXPECT_FALSE(child.sees("HScolour_use_0000_colour_use_2.png"));
    // The later steps need Done to be there still, so the test stops here if the dab has pressed
    // it.
    ASSERT_TRUE(child.sees("Done_Button.png"));

    layDoneOver(kCentre);
    pressDone(child);
    washHair(child);
    dryHair(child);
    curlHair(child);
    openHairbands(child);
    child.tapOn("HShairband_thumb_0000_hairband1.png");
    game.wait(0.7);
    // The tap on Done now lands on the second hairband's thumbnail as well. The thumbnail must
    // win: the band is put on, and the closing particles don't start.
    layDoneOver(child.find("HShairband_thumb_0000_hairband2.png"));
    pressDone(child);
    game.wait(2);
    EXPECT_TRUE(child.sees("HShairband_0000_hairband2.png"));
    EXPECT_EQ(game.recorder.count("particle", "View_End.plist"), 0);
}

/// The spray and the colours paint the hair into view in dots 60 across. Only with a dot's radius clear all round
/// can the picture's own box never cut straight through what a dot shows.
TEST(HairPictures, LeaveADotsRadiusClearAroundTheHair)
{
    constexpr float kDotRadius = 30;
    std::vector<std::string> pictures{"HShair_0006_0.png"};
    for (int colour = 1; colour <= 6; ++colour)
        pictures.push_back(hair::colouredHairImage(colour));
    for (const std::string& name : pictures) {
        std::ostringstream bytes;
        bytes << std::ifstream(defaultPackFolder() / name, std::ios::binary).rdbuf();
        const Bitmap picture = decodePng({name, std::make_shared<std::string>(bytes.str())});
        // The width and height are taken to cover only the span from ink.low to ink.high. A width
        // of 400 with ink from 0.1 to 0.9 gives 500 for the whole, and so a margin of 50 on either
        // side.
        const Vec2 whole = Vec2{picture.width, picture.height} / (picture.ink.high() - picture.ink.low());
        const Vec2 low = picture.ink.low() * whole;
        const Vec2 high = (Vec2{1, 1} - picture.ink.high()) * whole;
        EXPECT_GE(std::min({low.x, low.y, high.x, high.y}), kDotRadius) << name;
    }
}

} // namespace
} // namespace bw::hair_steps
