// Finding what changed between two screens, and the few boxes apart that are drawn again about it.
#include "platform/render/change_search.h"
#include "platform/render/draw_lists.h"

#include <gmock/gmock.h>

#include <random>
#include <set>
#include <string>

namespace bw {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// A piece for each letter, told apart by it.
Pieces lettered(Picture& picture, const std::string& letters)
{
    // The letter's character code goes in as the piece's number, and described() casts kind.look
    // back to a letter, so the two must keep to the same reading of that field.
    Pieces pieces;
    for (const char letter : letters)
        pieces.push_back(numberedPieces(picture, static_cast<std::uint64_t>(letter), 1).front());
    return pieces;
}

/// Each piece changed, as "-B" for the last screen's B and "+B" for this one's.
std::vector<std::string> described(const std::vector<const Piece*>& changed, const Pieces& before, const Pieces& now)
{
    std::vector<std::string> names;
    for (const Piece* piece : changed) {
        // The address alone tells which screen a piece is from, as the B of one screen looks the
        // same as the B of the other. The search must therefore hand out pointers into the very
        // lists it was given, not to copies.
        const bool wasBefore = piece >= before.data() && piece < before.data() + before.size();
        EXPECT_TRUE(wasBefore || (piece >= now.data() && piece < now.data() + now.size()));
        names.push_back((wasBefore ? "-" : "+") + std::string(1, static_cast<char>(piece->kind.look)));
    }
    return names;
}

// Each case gives the fewest pieces that turn one screen into the other. From ABCDE to ACDBE the
// longest run in both is ACDE, so B alone is taken out and put in again; keeping ABE instead would
// change C and D on both sides, four pieces rather than two.
TEST(ChangeSearch, ThePiecesChangedAreThoseOutsideTheLongestRunThatBothScreensDraw)
{
    struct Case {
        const char* name;
        std::string before;
        std::string now;
        std::vector<std::string> changed;
    };
    const std::vector<Case> cases{
        {"the same", "ABCD", "ABCD", {}},
        {"an insert", "ABCD", "AXBCD", {"+X"}},
        {"an insert first", "ABCD", "XABCD", {"+X"}},
        {"a delete", "ABCD", "ACD", {"-B"}},
        {"a delete last", "ABCD", "ABC", {"-D"}},
        {"one for another", "ABCD", "AXCD", {"-B", "+X"}},
        {"from nothing", "", "AB", {"+A", "+B"}},
        {"to nothing", "AB", "", {"-A", "-B"}},
        {"a piece moved on two places", "ABCDE", "ACDBE", {"-B", "+B"}},
    };
    TestPicture picture;
    for (const Case& test : cases) {
        // Both lists must outlive the result, which points into them.
        const Pieces before = lettered(picture, test.before);
        const Pieces now = lettered(picture, test.now);
        const auto changed = piecesChanged(before, now);
        ASSERT_TRUE(changed) << test.name;
        EXPECT_THAT(described(*changed, before, now), UnorderedElementsAreArray(test.changed)) << test.name;
    }
}

// ABCD and ACBD share two runs of the same length, ABD and ACD. Either is a right answer, so the
// test does not tie the search to one way of breaking the tie.
TEST(ChangeSearch, OfTwoPiecesSwappedOneIsMoved)
{
    TestPicture picture;
    const Pieces before = lettered(picture, "ABCD");
    const Pieces now = lettered(picture, "ACBD");
    const auto changed = piecesChanged(before, now);
    ASSERT_TRUE(changed);
    EXPECT_THAT(described(*changed, before, now),
                AnyOf(UnorderedElementsAre("-B", "+B"), UnorderedElementsAre("-C", "+C")));
}

TEST(ChangeSearch, ScreensThatDifferOverTooManyPairsAreDrawnWhole)
{
    TestPicture picture;
    // The cost is the product of the two lengths. Dividing the limit by the rows rounds down, so
    // that many columns stay within it and one more goes past it, whatever the limit is. The
    // second lists are numbered from 10,000 to share no piece with the first, or alike ends would
    // shorten the comparison.
    constexpr std::size_t kRows = 512;
    const Pieces before = numberedPieces(picture, 1, kRows);
    const Pieces asMany = numberedPieces(picture, 10'000, kMostCompared / kRows);
    const Pieces oneMore = numberedPieces(picture, 10'000, kMostCompared / kRows + 1);
    EXPECT_TRUE(piecesChanged(before, asMany));
    EXPECT_FALSE(piecesChanged(before, oneMore));

    // Long screens alike at both ends compare only what lies between.
    const Pieces longer = numberedPieces(picture, 1, 4000);
    Pieces oneChanged = longer;
    // The numbers start at 1, so no other piece has look 0. With 1000 pieces alike before this one
    // and 2999 after it, one pair is left to compare instead of 4000 by 4000.
    oneChanged[1000].kind.look = 0;
    const auto changed = piecesChanged(longer, oneChanged);
    ASSERT_TRUE(changed);
    EXPECT_THAT(*changed, UnorderedElementsAre(&longer[1000], &oneChanged[1000]));

    // Drawn whole: too costly to tell apart, cleared to another colour, or with a stencil cleared everywhere.
    const PixelGrid grid = screenGrid();
    const DrawList first{.viewport = kScreen, .pieces = before};
    // Both lists are numbered from 1, so the first screen's 512 pieces open the second and the
    // 3488 after them are what changed. This shows that the call does answer for a screen that can
    // be drawn in part, before the three below that cannot.
    const auto boxes = changedBoxes(first, {.viewport = kScreen, .pieces = longer}, grid);
    ASSERT_TRUE(boxes);
    EXPECT_THAT(*boxes, testing::Each(Rect{0, 0, 12, 12}));
    // This list and the next start as copies of the first screen and differ from it in one thing
    // each, so that nothing else can be the cause of drawing whole.
    DrawList cleared = first;
    cleared.clear = {0, 0, 1};
    DrawList stencilled = first;
    stencilled.pieces.push_back(stencilClearing(1));
    for (const DrawList& now : {DrawList{.viewport = kScreen, .pieces = oneMore}, cleared, stencilled})
        EXPECT_FALSE(changedBoxes(first, now, grid));
}

/// That the parts do not overlap, hold every pixel of the boxes, and have the edges of at most `most` boxes.
void expectFewApartAndCovering(const std::vector<Rect>& parts, const std::vector<Rect>& boxes, std::size_t most)
{
    // Counts for each pixel how many rectangles hold it. The parts may also hold pixels that no
    // box does, since joining boxes takes in what lies between them, but they may not leave out a
    // changed one.
    const std::vector<int> drawn = coverage(parts);
    const std::vector<int> changed = coverage(boxes);
    for (std::size_t pixel = 0; pixel < drawn.size(); ++pixel) {
        ASSERT_LE(drawn[pixel], 1) << "pixel " << pixel << " is in two parts";
        ASSERT_TRUE(changed[pixel] == 0 || drawn[pixel] == 1) << "pixel " << pixel << " is in no part";
    }
    // Parts cut from a few boxes can only reuse those boxes' edges. Two boxes have at most four
    // different edges across and four up, however many parts they are cut into, so counting
    // distinct edges bounds the boxes without knowing them.
    std::set<float> across;
    std::set<float> up;
    for (const Rect& part : parts) {
        across.insert({part.x, part.high().x});
        up.insert({part.y, part.high().y});
    }
    EXPECT_LE(across.size(), 2 * most);
    EXPECT_LE(up.size(), 2 * most);
}

TEST(ChangeSearch, TheBoxesAboutChangedPiecesAreFewApartAndHoldTheirPixels)
{
    const PixelGrid grid = screenGrid();
    TestPicture picture;
    // A fixed seed, so that a failing trial can be run again by its number.
    std::mt19937 random(7);
    // Places from -10 to 95 with sides up to 24 let boxes hang over every edge of the screen, or
    // lie wholly off it, as one at -10 with a side of 5 does.
    std::uniform_int_distribution<int> place(-10, 95);
    std::uniform_int_distribution<int> side(1, 24);
    std::uniform_int_distribution<std::size_t> count(1, 40);
    int drawnInParts = 0;
    for (int trial = 0; trial < 300; ++trial) {
        Pieces pieces;
        std::vector<Rect> shown;
        for (std::size_t i = count(random); i-- > 0;) {
            const Rect box{static_cast<float>(place(random)), static_cast<float>(place(random)),
                           static_cast<float>(side(random)), static_cast<float>(side(random))};
            pieces.push_back(pieceOver(picture, box));
            shown.push_back(grid.pixelsOf(pieces.back().bounds));
        }
        // Pointers are taken only once the list is full, because a push_back that grows it would
        // move the pieces and leave earlier pointers dangling.
        std::vector<const Piece*> changed;
        for (const Piece& piece : pieces)
            changed.push_back(&piece);
        std::vector<Rect> boxes;
        ASSERT_TRUE(addBoxesAbout(changed, grid, boxes));
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        expectFewApartAndCovering(fewBoxesAbout(boxes, 2), shown, 2);
        // No parts means that the screen is to be drawn whole, so there is nothing to check for
        // this trial.
        const std::vector<Rect> parts = partsAbout(boxes, grid);
        if (parts.empty())
            continue;
        ++drawnInParts;
        expectFewApartAndCovering(parts, shown, kMostChangedParts);
    }
    // Guards against a test that passes by skipping: over a third of the trials must have come out
    // in parts.
    EXPECT_GT(drawnInParts, 100);
}

TEST(ChangeSearch, BoxesInFarCornersStayApartAndMostOfTheScreenIsDrawnWhole)
{
    const PixelGrid grid = screenGrid();
    const std::vector<Rect> corners{{0, 0, 8, 8}, {92, 0, 8, 8}, {0, 92, 8, 8}, {92, 92, 8, 8}};
    EXPECT_THAT(partsAbout(corners, grid), UnorderedElementsAreArray(corners));
    // The union is cut into rows where its outline changes: 0 to 8 across at the bottom, 0 to 12
    // in the middle where all three boxes meet, and 4 to 12 at the top.
    EXPECT_THAT(partsAbout({{0, 0, 8, 8}, {4, 4, 8, 8}, {0, 4, 8, 4}}, grid),
                UnorderedElementsAre(Rect{0, 0, 8, 4}, Rect{0, 4, 12, 4}, Rect{4, 8, 8, 4}));
    EXPECT_THAT(fewBoxesAbout(corners, 1), ElementsAre(kScreen));
    // The switch to drawing whole lies between 74 and 76 hundredths of the screen.
    EXPECT_THAT(partsAbout({{0, 0, 74, 100}}, grid), ElementsAre(Rect{0, 0, 74, 100}));
    EXPECT_THAT(partsAbout({{0, 0, 76, 100}}, grid), IsEmpty());
    // No boxes give no parts either, so an empty answer does not by itself tell a screen to be
    // drawn whole from one where nothing changed.
    EXPECT_THAT(partsAbout({}, grid), IsEmpty());
}

TEST(ChangeSearch, OverlappingBoxesAreCutApartIntoTheirPixels)
{
    struct Case {
        const char* name;
        std::vector<Rect> boxes;
        std::size_t parts;
    };
    // Parts that could be one are joined: side by side, two boxes make one part. The cross makes
    // three, its upright arm below, the full bar, and the arm above.
    const std::vector<Case> cases{
        {"two overlapping", {{0, 0, 20, 20}, {10, 10, 20, 20}}, 3},
        {"one within another", {{0, 0, 40, 40}, {10, 10, 10, 10}}, 1},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 1},
        {"a cross", {{0, 10, 30, 10}, {10, 0, 10, 30}}, 3},
        {"the same twice", {{5, 5, 10, 10}, {5, 5, 10, 10}}, 1},
        {"apart already", {{0, 0, 10, 10}, {50, 60, 10, 10}}, 2},
    };
    for (const Case& test : cases) {
        const std::vector<Rect> parts = apart(test.boxes);
        EXPECT_EQ(parts.size(), test.parts) << test.name;
        // Stricter than for the parts of a changed screen: here the pixels must be exactly those
        // of the boxes, with none added between them.
        const std::vector<int> drawn = coverage(parts);
        const std::vector<int> boxed = coverage(test.boxes);
        for (std::size_t pixel = 0; pixel < drawn.size(); ++pixel)
            ASSERT_EQ(drawn[pixel], boxed[pixel] > 0 ? 1 : 0) << test.name << ", pixel " << pixel;
    }
}

TEST(ChangeSearch, EachPartIsDrawnByThePiecesThatReachIntoItCutToIt)
{
    const PixelGrid grid = screenGrid();
    TestPicture left;
    TestPicture right;
    TestPicture clipped;
    Piece scissored = pieceOver(clipped, {0, 0, 100, 100});
    scissored.kind.scissor = {0, 0, 100, 20};
    const Piece clearing = stencilClearing(1);
    const Rect low{10, 10, 20, 20};
    const Rect high{70, 50, 20, 20};

    const Pieces within = withinParts(
        {pieceOver(left, {0, 0, 40, 100}), pieceOver(right, {60, 0, 40, 100}), scissored, clearing}, {low, high}, grid);
    std::vector<std::pair<const Picture*, Rect>> drawn;
    for (const Piece& piece : within)
        drawn.emplace_back(piece.kind.picture, piece.kind.scissor);
    // Parts come one after the other, each with its pieces in their drawing order. The scissored
    // piece spans the screen, but its own scissor ends at 20 up, so it keeps only the lower half
    // of the low part and is missing from the high one. The clearing has no picture and is
    // repeated in each part, cut to it.
    EXPECT_THAT(drawn, ElementsAre(std::pair{&left, low}, std::pair{&clipped, Rect{10, 10, 20, 10}},
                                   std::pair{nullptr, low}, std::pair{&right, high}, std::pair{nullptr, high}));
    ASSERT_FALSE(within.empty());
    // The piece's bounds shrink with its scissor, from the whole left side to the part.
    EXPECT_EQ(grid.pixelsOf(within[0].bounds), low);
}

} // namespace
} // namespace bw
