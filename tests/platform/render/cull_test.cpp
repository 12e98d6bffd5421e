// Culling, on a piece drawn under an opaque one: left out where it is covered whole, cut around the cover where it is
// covered in part and upright, so that each pixel left to it is drawn once.
#include "platform/render/cull.h"
#include "platform/render/draw_lists.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

enum class Outcome { Kept, Gone, Cut };

const char* nameOf(Outcome outcome)
{
    return outcome == Outcome::Kept ? "kept" : outcome == Outcome::Gone ? "gone" : "cut";
}

/// What became of the first piece, the last of `culled` being the cover as it was.
Outcome outcomeOf(const Pieces& culled, const Piece& under, const Piece& cover)
{
    EXPECT_EQ(culled.back(), cover);
    const Pieces parts(culled.begin(), culled.end() - 1);
    if (parts.empty())
        return Outcome::Gone;
    return parts == Pieces{under} ? Outcome::Kept : Outcome::Cut;
}

/// The pixels whose middles an upright piece's corners hold.
Rect pixelsDrawn(const Piece& piece)
{
    Vec2 low = piece.corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : piece.corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return screenGrid().pixelsOf(Rect::spanning(low, high));
}

/// That the parts of a piece drawn over `box` draw its pixels on the screen that are not in `hidden` once each, and
/// no others, and read its picture where the whole would.
void expectCutAround(const Pieces& parts, const Rect& box, const std::vector<Rect>& hidden)
{
    const PixelGrid grid = screenGrid();
    ASSERT_LE(parts.size(), kMostParts);
    std::vector<Rect> drawn;
    for (const Piece& part : parts) {
        ASSERT_TRUE(isUpright(part));
        drawn.push_back(pixelsDrawn(part));
        for (const Vertex& corner : part.corners) {
            const Vec2 at = grid.inPixels(corner.position);
            EXPECT_NEAR(corner.uv.x, (at.x - box.x) / box.width, 1e-4F);
            EXPECT_NEAR(corner.uv.y, 1 - (at.y - box.y) / box.height, 1e-4F);
        }
    }
    const std::vector<int> counts = coverage(drawn);
    const std::vector<int> whole = coverage({box});
    const std::vector<int> covered = coverage(hidden);
    for (std::size_t pixel = 0; pixel < counts.size(); ++pixel)
        ASSERT_EQ(counts[pixel], whole[pixel] > 0 && covered[pixel] == 0 ? 1 : 0) << "pixel " << pixel;
}

Piece placed(Picture& picture, const Rect& box, float turn)
{
    return turn == 0 ? pieceOver(picture, box) : turnedPiece(picture, box, turn);
}

TEST(Cull, APieceIsLeftOutWhereCoveredWholeAndCutWhereCoveredInPart)
{
    struct Case {
        const char* name;
        Rect under;
        Rect over;
        Outcome outcome;
        float underTurn = 0;
        float overTurn = 0;
        std::uint8_t overAlpha = 255;
    };
    const std::vector<Case> cases{
        {"covered whole", {20, 20, 40, 40}, {12, 12, 60, 60}, Outcome::Gone},
        {"covered in part", {0, 0, 60, 60}, {40, 40, 60, 60}, Outcome::Cut},
        {"covered across its middle", {0, 0, 100, 100}, {0, 40, 100, 20}, Outcome::Cut},
        {"beside its cover", {0, 0, 40, 40}, {60, 60, 40, 40}, Outcome::Kept},
        {"under a cover too small to be worth cutting", {0, 0, 60, 60}, {24, 24, 12, 12}, Outcome::Kept},
        {"covered whole by a cover too small to count", {28, 28, 4, 4}, {24, 24, 12, 12}, Outcome::Kept},
        {"covered by too little to be worth cutting", {0, 0, 44, 44}, {40, 40, 60, 60}, Outcome::Kept},
        {"under a see-through picture", {20, 20, 40, 40}, {12, 12, 60, 60}, Outcome::Kept, 0, 0, 200},
        {"turned and covered in part", {30, 30, 40, 40}, {0, 0, 60, 100}, Outcome::Kept, 30},
        {"turned and covered whole", {30, 30, 40, 40}, {12, 12, 76, 76}, Outcome::Gone, 30},
        {"covered whole by a turned picture", {32, 32, 36, 36}, {10, 10, 80, 80}, Outcome::Gone, 0, 45},
        {"hanging off the screen, covered on it", {-40, 20, 80, 40}, {0, 0, 60, 100}, Outcome::Gone},
        {"hanging off the screen, covered in part on it", {-40, 20, 80, 40}, {0, 0, 20, 100}, Outcome::Cut},
    };
    const PixelGrid grid = screenGrid();
    for (const Case& test : cases) {
        TestPicture below;
        TestPicture above;
        above.lookNumber = 2;
        const Piece under = placed(below, test.under, test.underTurn);
        Piece cover = placed(above, test.over, test.overTurn);
        for (Vertex& corner : cover.corners)
            corner.color.alpha = test.overAlpha;
        const Pieces culled = bw::culled({under, cover}, grid, [](const Piece&) { return false; });
        const Outcome outcome = outcomeOf(culled, under, cover);
        EXPECT_EQ(outcome, test.outcome) << test.name << ": " << nameOf(outcome);
        // The cover lies on the blocks that the GPU shades together, within the picture.
        const std::optional<Rect> covered = coverOf(cover, grid);
        if (outcome == Outcome::Cut && test.outcome == Outcome::Cut && covered) {
            SCOPED_TRACE(test.name);
            EXPECT_EQ(covered->overlap(test.over), *covered);
            expectCutAround({culled.begin(), culled.end() - 1}, test.under, {*covered});
        }
    }
}

// Under many covers, a piece is cut around those that save most, into no more parts than it may have.
TEST(Cull, APieceUnderManyCoversIsCutIntoFewParts)
{
    TestPicture below;
    TestPicture above;
    above.lookNumber = 2;
    std::vector<Rect> holes;
    for (const float x : {4, 28, 52, 76})
        for (const float y : {4, 40, 76})
            holes.push_back({x, y, 20, 20});
    Pieces pieces{pieceOver(below, kScreen)};
    for (const Rect& hole : holes)
        pieces.push_back(pieceOver(above, hole));
    const Pieces culled = bw::culled(pieces, screenGrid(), [](const Piece&) { return false; });
    ASSERT_GE(culled.size(), holes.size() + 2);
    const Pieces parts(culled.begin(), culled.end() - static_cast<std::ptrdiff_t>(holes.size()));
    EXPECT_TRUE(std::equal(culled.end() - static_cast<std::ptrdiff_t>(holes.size()), culled.end(), pieces.begin() + 1));
    ASSERT_LE(parts.size(), kMostParts);

    std::vector<Rect> drawn;
    for (const Piece& part : parts)
        drawn.push_back(pixelsDrawn(part));
    const std::vector<int> counts = coverage(drawn);
    const std::vector<int> covered = coverage(holes);
    int left = 0;
    for (std::size_t pixel = 0; pixel < counts.size(); ++pixel) {
        ASSERT_LE(counts[pixel], 1) << "pixel " << pixel;
        ASSERT_TRUE(covered[pixel] > 0 || counts[pixel] == 1) << "pixel " << pixel;
        left += counts[pixel];
    }
    // Cut around some of them, and not only around the first.
    EXPECT_LT(left, 100 * 100 - 20 * 20 * 3);
}

// Cut around a cover that moves, a piece drawn as before would change with it and all be drawn again.
TEST(Cull, ASteadyPieceIsCutOnlyAroundSteadyCovers)
{
    struct Case {
        bool underSteady;
        bool coverSteady;
        Rect over;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {true, true, {40, 40, 60, 60}, Outcome::Cut},    {true, false, {40, 40, 60, 60}, Outcome::Kept},
        {false, false, {40, 40, 60, 60}, Outcome::Cut},  {false, true, {40, 40, 60, 60}, Outcome::Cut},
        {true, false, {0, 0, 100, 100}, Outcome::Kept},  {true, true, {0, 0, 100, 100}, Outcome::Gone},
        {false, false, {0, 0, 100, 100}, Outcome::Gone},
    };
    for (const Case& test : cases) {
        TestPicture below;
        TestPicture above;
        above.lookNumber = 2;
        const Piece under = pieceOver(below, {0, 0, 60, 60});
        const Piece cover = pieceOver(above, test.over);
        const auto steady = [&](const Piece& piece) {
            return piece.kind.picture == &below ? test.underSteady : test.coverSteady;
        };
        const Outcome outcome = outcomeOf(culled({under, cover}, screenGrid(), steady), under, cover);
        EXPECT_EQ(outcome, test.outcome) << "steady " << test.underSteady << " under steady " << test.coverSteady
                                         << ": " << nameOf(outcome);
    }
}

} // namespace
} // namespace bw
