/*
 * Checks the nail salon where touches come early, late or twice, and where its look depends on the
 * screen. The fixture brings the level to a filed, dipped or painted nail through the shared
 * steps, and the tests then use raw touches for the moment in question. A painted nail is left at
 * the question about the other nails, which a test must answer before it goes on. The last suite
 * draws for real and reads colours back from the screen, once for each of two platforms.
 */
#include "levels/nails_party/nail_salon_steps.h"
#include "platform/gl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace bw::nail_salon {
namespace {

// The first three are categories, the other two are items of the colour category: kColours with
// kBlue means item 3 of category 1.
constexpr int kColours = 1;
constexpr int kPatterns = 2;
constexpr int kStickers = 3;
constexpr int kBlue = 3;
constexpr int kGreen = 4;

class NailSalon : public testing::Test {
protected:
    // The default lets plain tests build the fixture without arguments, while the drawing suite
    // below passes options of its own.
    explicit NailSalon(const HarnessOptions& options = {.scene = "NailArt_View"}) : game(options) {}

    void fileNails()
    {
        cleanPaws(child);
        shapeNails(child, 2);
    }

    // Leaves the category open and the brush ready to be taken, but paints nothing yet.
    void dipBrush(int nail, int colour)
    {
        openNail(child, nail);
        openCategory(child, kColours);
        pickItem(child, kColours, colour);
    }

    void paintNail(int nail, int colour)
    {
        dipBrush(nail, colour);
        paint(child, 360, 720);
        finishNail(child);
    }

    bool decorating() const { return child.sees("NA_Dec_Panal.png"); }

    // Must stay above the child, which is built from it: members are set up in the order they are
    // declared.
    Harness game;
    Player child{game, Manner::Careful};
};

TEST_F(NailSalon, AToolTakenAgainOnItsWayHomeStaysInSight)
{
    const Vec2 button = child.hint().from;
    child.drag(button, {100, 700});
    // Short enough that the spray is still flying home when it is taken again. The full second
    // further down gives that first flight time to end, which is when it could wrongly hide the
    // tool.
    child.wait(0.2);
    child.press(button);
    child.slideTo({100, 700});
    child.wait(1);

    const Sprite* spray = child.visible("NA_Use_Tool_1.png");
    // Ends the test here if the spray is hidden, since the next line reads through the pointer.
    ASSERT_NE(spray, nullptr);
    EXPECT_LT(distance(spray->position(), {115, 800}), 1);
    EXPECT_FALSE(child.sees("NA_Thumb_Tool_1.png"));
}

TEST_F(NailSalon, AGermTakesFiftyMovesAndKeepsWhatWasDoneWhenTheSprayIsLetGo)
{
    const Hint hint = child.hint();
    const Sprite* germ = child.visible("NA_Tool_Dirt_1_1.png");
    const auto spray = [&](int moves) {
        game.down(hint.from);
        for (int move = 0; move < moves; ++move)
            game.move(hint.to - Vec2{75 + move % 2, 150});
        game.up(hint.to);
        game.wait(1);
    };
    spray(49);
    // This fits a loss of 5 per move: 255 - 49 * 5 = 10. The fiftieth move must then leave 0, not
    // 5, and it comes after the spray was let go and taken again.
    EXPECT_EQ(germ->opacity(), 10);
    spray(1);
    EXPECT_EQ(germ->opacity(), 0);
    // With the first germ gone, the hand has to point at a different one.
    EXPECT_NE(child.hint().to.x, hint.to.x);
}

TEST_F(NailSalon, EveryShapeArrivesThoughTheFirstIsPickedAtOnce)
{
    cleanPaws(child);
    child.wait(0.7);
    // Picks the first shape while the others may still be on their way; they must arrive all the
    // same.
    game.tap({236, 152});
    child.wait(1.5);
    EXPECT_TRUE(child.sees("NA_Popup_Use_1.png"));
    EXPECT_TRUE(child.sees("NA_Popup_Thumb_2.png"));
    EXPECT_TRUE(child.sees("NA_Popup_Thumb_3.png"));
}

TEST_F(NailSalon, TheFirstFilingHintComesFromTheToolBarAndLaterOnesFromTheFile)
{
    cleanPaws(child);
    child.tapOn("NA_Popup_Thumb_2.png");
    // The cutter's spot, which the tall screen takes lower.
    const Hint first = child.hint();
    // The expected height is -50.98, so the first hint starts below the level's own bottom edge.
    EXPECT_LT(distance(first.from, {524.29, 69.02 - 120}), 1);
    EXPECT_LT(distance(first.to, kPopupNails[0]), 1);

    // Dropped away from the nails, the file goes back to its place in the popup, and the next hint
    // has to start there.
    child.drag(child.find("NA_Popup_Thumb_4.png"), {700, 900});
    EXPECT_LT(distance(child.hint().from, {514.05, 155.83}), 1);
}

TEST_F(NailSalon, ARubSoundPlayedAgainLetsTheOneBeforePlayOut)
{
    fileNails();
    dipBrush(1, kBlue);
    paint(child, 360, 720);
    // The towel, the file and the brush stop theirs only as they are let go or put away.
    for (const char* sound : {"Q8_towel_rub.mp3", "KZ_Cleaning_Brush.mp3", "NA_color_paint.mp3"}) {
        // Several starts with a single stop mean that a replay did not cut off the sound before
        // it. All three tools have been used and let go by now.
        EXPECT_GT(game.recorder.count("sound", sound), 1) << sound;
        EXPECT_EQ(game.recorder.count("stop", sound), 1) << sound;
    }
}

TEST_F(NailSalon, NoNailOpensUnderTheQuestion)
{
    fileNails();
    paintNail(1, kBlue);
    // The nails lie under the button for all of them: this tap answers, and the next finds the question leaving.
    game.tap(kPopupNails[1]);
    // Follows with no wait between, at the same point, where a small nail lies under the leaving
    // question. The two seconds after it are as long as a nail is given to open elsewhere, so a
    // wrong opening would be seen.
    game.tap(kPopupNails[1]);
    child.wait(2);
    EXPECT_FALSE(child.sees("NA_Apply_All_Nail.png"));
    EXPECT_FALSE(decorating());
}

TEST_F(NailSalon, WhereTheTwoAnswersOverlapOnlyTheNailJustDecoratedChanges)
{
    fileNails();
    paintNail(1, kBlue);
    // On the corner of the close button that lies over the button for all nails.
    game.tap({560, 650});
    child.wait(1);
    ASSERT_FALSE(child.sees("NA_Apply_All_Nail.png"));
    const std::vector<Sprite*> polished = game.sprites("NA_Popup_Use_2_1.png");
    // Two of the three small nails must keep this picture. Sprites off the screen can carry it
    // too, so those are left out of the count.
    EXPECT_EQ(std::ranges::count_if(polished, [&](const Sprite* nail) { return game.onScreen(nail); }), 2);
}

TEST_F(NailSalon, TheLevelCannotEndWhileANailIsOpenOrOpening)
{
    fileNails();
    paintNail(1, kBlue);
    answer(child, "NA_Close.png");
    game.tap(kPopupNails[1]);
    // Done falls twice: here, straight after the tap that opens the nail, and again two seconds
    // later when it is open. Neither may end the level.
    game.tap(kDone);
    child.wait(2);
    game.tap(kDone);
    child.wait(3);
    EXPECT_TRUE(decorating());
    EXPECT_FALSE(child.sees("UI_Next.png"));
}

TEST_F(NailSalon, DoneSendsAwayTheHandAndTheBrush)
{
    fileNails();
    dipBrush(1, kBlue);
    paint(child, 400, 400);
    closeCategory(child);
    openCategory(child, kColours);
    pickItem(child, kColours, kGreen);
    // Kept before Done is pressed, because afterwards there is no hand to ask. Dragging from this
    // point must find no brush to pick up.
    const Vec2 brush = child.hint().from;

    game.tap(kDone);
    EXPECT_FALSE(child.seesHint());
    child.drag(brush, {700, 900});
    child.wait(1);
    EXPECT_FALSE(child.sees("NA_Dec_Use_Move_Item_1_4.png"));
}

TEST_F(NailSalon, TheBrushAndAStickerTakenAgainOnTheirWayHomeStayWithTheFinger)
{
    constexpr Vec2 kFinger{100, 300};
    // Lets go after a tiny move, takes the thing again 0.35 seconds into its way home, and holds
    // it for a second so that the old flight would show if it still pulled. The finger is left
    // down on purpose: the caller checks the thing in hand and must lift before the next touch.
    const auto takeAgainAndHold = [&](Vec2 home) {
        game.down(home);
        game.move(home + Vec2{0, 10});
        game.up(home + Vec2{0, 10});
        game.wait(0.35);
        game.down(home);
        game.move(kFinger);
        game.wait(1);
    };
    fileNails();
    dipBrush(1, kBlue);
    takeAgainAndHold(child.hint().from);
    EXPECT_LT(distance(child.find("NA_Dec_Use_Move_Item_1_3.png"), kFinger + Vec2{50, 140}), 1);
    game.up(kFinger);

    closeCategory(child);
    openCategory(child, kPatterns);
    pickItem(child, kPatterns, 1);
    closeCategory(child);
    openCategory(child, kStickers);
    takeAgainAndHold(child.find("NA_Dec_Option_Item_3_2.png"));
    EXPECT_LT(distance(child.find("NA_Dec_Use_Move_Item_3_2.png"), kFinger + Vec2{0, 100}), 1);
}

/// On a phone the level is squeezed and stands higher; elsewhere it is neither.
class NailSalonPixels : public NailSalon, public testing::WithParamInterface<TargetPlatform> {
protected:
    NailSalonPixels() : NailSalon({.scene = "NailArt_View", .drawing = true, .host = {.platform = GetParam()}}) {}

    /// The strongest primary colour on the screen at a point of the level. A bare nail is pink.
    std::string hueAt(Vec2 point) const
    {
        // Draws first, so that the pixels read back show the present state of the level.
        engine().draw();
        const Bitmap screen = game.glRenderer()->read(nullptr);
        // Turns the point into a share of the visible area and then into pixels: 200 across an
        // area 800 wide is a quarter, which is pixel 400 on a bitmap 1600 wide.
        const Vec2 at =
            game.layer().toWorld(point) / engine().visibleSize().extent() * Vec2{screen.width, screen.height};
        // Rows are counted from the other end than the level's heights: at a height of 250 on a
        // bitmap 1000 high, row 750 is read.
        const Pixel pixel =
            screen.pixels.at((screen.height - static_cast<int>(at.y)) * screen.width + static_cast<int>(at.x));
        // A tie with red counts as red. Blue above 180 then tells a pale bare nail from brown, and
        // below, a tie of blue and green gives green.
        if (pixel.red >= pixel.green && pixel.red >= pixel.blue)
            return pixel.blue > 180 ? "bare" : "brown";
        return pixel.blue > pixel.green ? "blue" : "green";
    }

    /// Near a small nail's root, and near its tip.
    std::string huesOf(Vec2 nail) const { return hueAt(nail + Vec2{0, 42}) + " " + hueAt(nail - Vec2{0, 30}); }
};

TEST_P(NailSalonPixels, TheDesignAppearsOnTheSmallNailsAndOnThePaws)
{
    fileNails();

    // Only the lower half of the enlarged nail, which is its root: the small nails point the other way.
    dipBrush(2, kBlue);
    paint(child, 360, 480);
    finishNail(child);
    answer(child, "NA_Close.png");
    EXPECT_EQ(huesOf(kPopupNails[0]), "bare bare");
    EXPECT_EQ(huesOf(kPopupNails[1]), "blue bare");
    // Called before looking for the files, so that the check does not run ahead of the saving.
    game.glRenderer()->finishSaving();
    for (const char* file : {"Tamsel1.png", "Tamsel2.png", "Tamsel3.png"})
        EXPECT_TRUE(std::filesystem::exists(game.dataPath(file))) << file;

    // Replaces the blue root on the second nail too: all three must come out green from root to
    // tip.
    paintNail(1, kGreen);
    answer(child, "NA_Apply_All_Nail.png");
    for (const Vec2 nail : kPopupNails)
        EXPECT_EQ(huesOf(nail), "green green");

    paintNail(3, kBlue);
    answer(child, "NA_Close.png");
    game.tap(kDone);
    child.wait(1);
    // The paws show the three designs twice, so four nails are green from the first two, and the
    // two further down are blue from the third.
    for (const Vec2 nail : {Vec2{168, 232}, {256, 239}, {497, 230}, {585, 236}})
        EXPECT_EQ(huesOf(nail), "green green");
    for (const Vec2 nail : {Vec2{341, 245}, {668, 246}})
        EXPECT_EQ(huesOf(nail), "blue blue");
}

// The names go by position: index 0 is Android, so changing the order of the values would swap the
// labels.
INSTANTIATE_TEST_SUITE_P(Screens, NailSalonPixels, testing::Values(TargetPlatform::Android, TargetPlatform::Other),
                         [](const auto& test) { return test.index == 0 ? "Squeezed" : "Unsqueezed"; });

} // namespace
} // namespace bw::nail_salon
