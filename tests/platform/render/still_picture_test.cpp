// The still picture over screens in turn: a background that stays, and a puppy over it whose animation moves on each
// screen.
#include "platform/render/draw_lists.h"
#include "platform/render/still_picture.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;
using testing::Optional;

class StillPictures : public testing::Test {
protected:
    StillPictures() { puppy.lookNumber = 100; }

    /// The next screen's plan.
    StillPicture::Plan next(Pieces pieces)
    {
        ++number;
        return still.plan({.viewport = kScreen, .pieces = std::move(pieces)}, number, {}, true, screenGrid());
    }

    /// The puppy in the next screen, and after `next`, in the screen planned: a frame of its own in each.
    Piece comingPuppy() { return puppyIn(number + 1); }
    Piece lastPuppy() { return puppyIn(number); }

    Piece puppyIn(int screen)
    {
        Piece piece = pieceOver(puppy, {40, 40, 20, 20});
        piece.kind.look = puppy.lookNumber + static_cast<std::uint64_t>(screen);
        return piece;
    }

    StillPicture still;
    int number = 0;
    TestPicture background;
    TestPicture puppy;
};

TEST_F(StillPictures, IsMadeOfWhatStaysTheSameForTwoScreensAndThenDrawnFirst)
{
    const Piece ground = pieceOver(background, kScreen);
    for (int screen = 0; screen < 2; ++screen) {
        const StillPicture::Plan plan = next({ground, comingPuppy()});
        EXPECT_FALSE(plan.remade);
        EXPECT_FALSE(plan.drawsStill);
        EXPECT_EQ(plan.rest.size(), 2U);
    }
    StillPicture::Plan plan = next({ground, comingPuppy()});
    ASSERT_TRUE(plan.remade);
    EXPECT_THAT(*plan.remade, ElementsAre(ground));
    EXPECT_THAT(plan.rest, ElementsAre(lastPuppy()));

    // Kept while it holds: drawn first, with what it holds left out.
    for (int screen = 0; screen < 3; ++screen) {
        plan = next({ground, comingPuppy()});
        EXPECT_FALSE(plan.remade);
        EXPECT_TRUE(plan.drawsStill);
        EXPECT_THAT(plan.rest, ElementsAre(lastPuppy()));
        EXPECT_EQ(plan.clearing, kScreen);
    }
    // Gone with what it held.
    plan = next({comingPuppy()});
    EXPECT_FALSE(plan.drawsStill);
    EXPECT_THAT(plan.rest, ElementsAre(lastPuppy()));
}

TEST_F(StillPictures, IsMadeOnlyOfWhatIsWorthIt)
{
    struct Case {
        Rect steady;
        bool made;
    };
    for (const Case& test : {Case{{0, 0, 60, 100}, false}, Case{{0, 0, 70, 100}, true}}) {
        still = StillPicture{};
        const Piece ground = pieceOver(background, test.steady);
        bool made = false;
        for (int screen = 0; screen < 6; ++screen)
            made |= next({ground, comingPuppy()}).remade.has_value();
        EXPECT_EQ(made, test.made) << test.steady.width << " of 100 columns";
    }
}

// A sign over the background that moves on to another picture breaks the still picture. What has stayed the same
// since it was made is worth another; the new sign goes in only when the still picture grows.
TEST_F(StillPictures, IsMadeAgainWhenWhatItHoldsChangesOfWhatStayedTheSameSince)
{
    const Piece ground = pieceOver(background, kScreen);
    TestPicture sign;
    sign.lookNumber = 50;
    const Piece firstSign = pieceOver(sign, {0, 80, 100, 20});
    Piece secondSign = firstSign;
    secondSign.kind.look = 51;
    std::optional<Pieces> remade;
    for (int screen = 0; screen < 3; ++screen)
        remade = next({ground, firstSign, comingPuppy()}).remade;
    ASSERT_THAT(remade, Optional(ElementsAre(ground, firstSign)));

    StillPicture::Plan plan = next({ground, secondSign, comingPuppy()});
    EXPECT_FALSE(plan.drawsStill);
    EXPECT_EQ(plan.rest.size(), 3U);
    plan = next({ground, secondSign, comingPuppy()});
    ASSERT_TRUE(plan.remade);
    EXPECT_THAT(*plan.remade, ElementsAre(ground));
    EXPECT_THAT(plan.rest, ElementsAre(secondSign, lastPuppy()));
    plan = next({ground, secondSign, comingPuppy()});
    EXPECT_TRUE(plan.drawsStill);
    EXPECT_THAT(plan.rest, ElementsAre(secondSign, lastPuppy()));
}

// Drawn first, out of its turn, a blanket over the moving puppy would hide it.
TEST_F(StillPictures, HoldsNothingThatAChangingPieceLiesUnder)
{
    TestPicture blanket;
    blanket.lookNumber = 60;
    const Piece ground = pieceOver(background, kScreen);
    const Piece overPuppy = pieceOver(blanket, {0, 0, 100, 50});
    const Piece besidePuppy = pieceOver(blanket, {0, 70, 100, 30});
    std::optional<Pieces> remade;
    for (int screen = 0; screen < 4 && !remade; ++screen)
        remade = next({ground, comingPuppy(), overPuppy, besidePuppy}).remade;
    ASSERT_TRUE(remade);
    EXPECT_THAT(*remade, ElementsAre(ground, besidePuppy));
    const Pieces rest = next({ground, comingPuppy(), overPuppy, besidePuppy}).rest;
    EXPECT_THAT(rest, ElementsAre(lastPuppy(), overPuppy));
}

} // namespace
} // namespace bw
