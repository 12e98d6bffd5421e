// Clips as the frame builder records them: a stencil where one is needed, a scissor where a rectangle will do.
#include "platform/render/draw_lists.h"
#include "platform/render/frame_builder.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;

// The builder takes calls in a fixed order, which each test follows: beginStencil, the marks,
// beginClipped, what is held, endClipped, and take for the finished pieces.
class Clips : public testing::Test {
protected:
    Clips()
    {
        builder.begin(screenGrid(), {100, 100});
        content.lookNumber = 2;
        // A see-through mark may not cover every pixel of its quad, so a scissor cannot stand in
        // for it.
        clearMark.isOpaque = false;
    }

    void add(const Rect& area, Picture& picture, float turn = 0)
    {
        // The area is given about its own middle and the transform puts it back, so a turn keeps
        // it in place: {20, 20, 40, 40} becomes {-20, -20, 40, 40} placed at (40, 40).
        const Vec2 middle = area.centre();
        builder.add({.transform = placement(middle, turn),
                     .area = {area.x - middle.x, area.y - middle.y, area.width, area.height}},
                    picture);
    }

    FrameBuilder builder;
    TestPicture mark;
    TestPicture clearMark;
    TestPicture content;
};

TEST_F(Clips, AClipToAnUprightRectangleIsAScissor)
{
    struct Case {
        const char* name;
        std::vector<Rect> marks;
        // Without a value, the clip is expected to need a stencil.
        std::optional<Rect> scissor;
        bool inverted = false;
        bool seeThrough = false;
        float turn = 0;
    };
    // Marks become a scissor only if together they fill one upright rectangle as rows of one
    // width, in either order. Rows with a gap leave 30 to 34 unmarked. Marks side by side do fill
    // {20, 20, 40, 40}, yet keep their stencil, as only stacked rows are joined.
    const std::vector<Case> cases{
        {"one upright quad", {{20, 20, 40, 40}}, Rect{20, 20, 40, 40}},
        {"rows of one width one on the next", {{20, 20, 40, 10}, {20, 30, 40, 30}}, Rect{20, 20, 40, 40}},
        {"rows one on the next, drawn downwards", {{20, 30, 40, 30}, {20, 20, 40, 10}}, Rect{20, 20, 40, 40}},
        {"rows of different widths", {{20, 20, 40, 10}, {20, 30, 30, 30}}, std::nullopt},
        {"rows with a gap", {{20, 20, 40, 10}, {20, 34, 40, 26}}, std::nullopt},
        {"rows side by side", {{20, 20, 20, 40}, {40, 20, 20, 40}}, std::nullopt},
        {"inverted", {{20, 20, 40, 40}}, std::nullopt, true},
        {"a see-through mark", {{20, 20, 40, 40}}, std::nullopt, false, true},
        {"a turned mark", {{20, 20, 40, 40}}, std::nullopt, false, false, 30},
    };
    for (const Case& test : cases) {
        builder.restartClips();
        builder.beginStencil(test.inverted);
        for (const Rect& marked : test.marks)
            add(marked, test.seeThrough ? clearMark : mark, test.turn);
        builder.beginClipped();
        add({0, 0, 100, 50}, content);
        // Starts at 70, past the marked rectangle's end at 60, so a scissor drops it while a
        // stencil still records it.
        add({70, 70, 20, 20}, content);
        builder.endClipped();
        add({0, 0, 10, 10}, content);
        const Pieces pieces = builder.take();
        if (test.scissor) {
            // Of what it holds, only what meets the rectangle is left, and what comes after is not cut.
            ASSERT_EQ(pieces.size(), 2U) << test.name;
            EXPECT_EQ(pieces[0].kind.scissor, *test.scissor) << test.name;
            for (const Piece& piece : pieces) {
                EXPECT_EQ(piece.kind.picture, &content) << test.name;
                EXPECT_EQ(piece.kind.clip.depth, 0) << test.name;
            }
            // An empty scissor stands for no cut at all, not for a cut that leaves nothing.
            EXPECT_TRUE(pieces[1].kind.scissor.empty()) << test.name;
            continue;
        }
        // Four besides the marks: the clearing of the stencil before them, the two pieces held,
        // and the one after the clip. One mark thus gives five pieces: 0 clears, 1 marks, 2 and 3
        // are held, 4 is free.
        ASSERT_EQ(pieces.size(), test.marks.size() + 4) << test.name;
        EXPECT_EQ(pieces[0].kind.picture, nullptr) << test.name;
        EXPECT_EQ(pieces[0].kind.clip.inverted, test.inverted) << test.name;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Piece 0, the clearing, counts as marking too, since it also writes to the stencil.
            const bool marks = i <= test.marks.size();
            const bool held = !marks && i < pieces.size() - 1;
            EXPECT_EQ(pieces[i].kind.clip.marking, marks) << test.name << ", piece " << i;
            EXPECT_EQ(pieces[i].kind.clip.depth, marks || held ? 1 : 0) << test.name << ", piece " << i;
            EXPECT_TRUE(pieces[i].kind.scissor.empty()) << test.name << ", piece " << i;
        }
    }
}

// Each level's stencil bit is cleared by drawing over what it clears: the inner one's need only be cleared where it
// marked and drew. The outer one, a rectangle, keeps its stencil all the same, as it holds a clip.
TEST_F(Clips, ANestedClipClearsItsStencilOnlyAroundWhatItDrew)
{
    builder.beginStencil(false);
    add({0, 0, 100, 100}, mark);
    builder.beginClipped();
    add({0, 0, 100, 100}, content);
    builder.beginStencil(false);
    add({20, 20, 20, 20}, mark);
    builder.beginClipped();
    add({10, 14, 40, 30}, content);
    builder.endClipped();
    builder.endClipped();

    const Pieces pieces = builder.take();
    std::vector<int> stencils;
    for (const Piece& piece : pieces)
        if (!piece.kind.picture)
            stencils.push_back(piece.kind.clip.depth);
    // One clearing for each level, the outer first. This must hold before the inner one is looked
    // up and dereferenced below.
    ASSERT_THAT(stencils, ElementsAre(1, 2));
    const auto inner = std::ranges::find_if(
        pieces, [](const Piece& piece) { return !piece.kind.picture && piece.kind.clip.depth == 2; });
    const Rect cleared = inner->kind.scissor;
    const Rect drawn{10, 14, 40, 30};
    // The two overlaps bound the clearing from both sides: it holds all that was drawn, which
    // takes in the mark at {20, 20, 20, 20}, and stays within {8, 12, 44, 34}, two pixels more on
    // each side.
    EXPECT_EQ(cleared.overlap(drawn), drawn);
    EXPECT_EQ(cleared.overlap({drawn.x - 2, drawn.y - 2, drawn.width + 4, drawn.height + 4}), cleared);
    // Ending the clips records nothing more: the last piece is still the inner content.
    EXPECT_EQ(pieces.back().kind.clip.depth, 2);
}

TEST_F(Clips, AClipWithNothingToShowLeavesNoStencil)
{
    struct Case {
        const char* name;
        std::vector<Rect> held;
        bool inverted;
    };
    const std::vector<Case> cases{
        {"nothing in it", {}, false},
        {"nothing in an inverted clip", {}, true},
        {"only what lies outside its rectangle", {{70, 70, 20, 20}}, false},
    };
    for (const Case& test : cases) {
        // Drawn ahead of the clip, to show that dropping an empty clip takes back its clearing and
        // marks but nothing recorded earlier.
        add({0, 0, 10, 10}, content);
        builder.beginStencil(test.inverted);
        add({20, 20, 40, 40}, mark);
        builder.beginClipped();
        for (const Rect& area : test.held)
            add(area, content);
        builder.endClipped();
        // The builder is shared by the cases, so finding one piece each time also shows that take
        // leaves none behind for the next.
        const Pieces pieces = builder.take();
        ASSERT_EQ(pieces.size(), 1U) << test.name;
        EXPECT_EQ(pieces[0].kind.picture, &content) << test.name;
        EXPECT_EQ(pieces[0].kind.clip.depth, 0) << test.name;
    }
}

} // namespace
} // namespace bw
