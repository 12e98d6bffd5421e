// A dimmer over the whole screen folded into what lies under it, told by the colour that the screen comes out: each
// piece covers it all, and blends as the GPU would blend it.
#include "platform/render/draw_lists.h"
#include "platform/render/fold.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

// Checks `foldVeils` against a small blender worked out on the CPU. `shown` paints a list of
// pieces onto one pixel, using `fractions` for colours and `factor` for blend weights. The tests
// compare the list as it was built with the list that `foldVeils` leaves, drawn over the clear
// colour that it returns. Because `foldVeils` changes its list in place, each table test folds a
// copy and keeps the case's own list to compare with.
glm::vec4 fractions(Pixel pixel)
{
    return glm::vec4{pixel.red, pixel.green, pixel.blue, pixel.alpha} / 255.0F;
}

// One number weighs all four channels, alpha included. `destination` is the pixel before this
// piece is drawn, so its alpha depends on the pieces that came earlier.
float factor(BlendFactor blend, const glm::vec4& source, const glm::vec4& destination)
{
    switch (blend) {
    case BlendFactor::Zero:
        return 0;
    case BlendFactor::One:
        return 1;
    case BlendFactor::SourceAlpha:
        return source.a;
    case BlendFactor::OneMinusSourceAlpha:
        return 1 - source.a;
    case BlendFactor::DestinationAlpha:
        return destination.a;
    }
    return 0;
}

/// The colour of a pixel of the screen once the pieces are drawn over `clear`, each picture's pixels all alike.
glm::vec3 shown(const Pieces& pieces, glm::vec3 clear, Vec2 pixel)
{
    // Piece bounds are in device coordinates, so the pixel is taken there as a box of one by one
    // and tested at its centre.
    const Vec2 device = screenGrid().deviceOf({pixel.x, pixel.y, 1, 1}).centre();
    // Alpha starts at 0, which matters to a piece whose blend reads the destination's alpha.
    glm::vec4 screen{clear, 0};
    for (const Piece& piece : pieces) {
        // This has to come before the picture is used: a piece from `stencilClearing` has none
        // set.
        if (!piece.paints() || !piece.bounds.contains(device))
            continue;
        const Picture& picture = *piece.kind.picture;
        const Pixel texel = picture.plain()    ? *picture.plain()
                            : picture.opaque() ? kOpaqueWhite
                                               : Pixel{80, 80, 80, 128};
        // One corner is enough, as these pieces have the same colour at all four.
        glm::vec4 color = fractions(texel) * fractions(piece.corners[0].color);
        // The offset is scaled by the alpha left after tinting, so it adds nothing where the piece
        // is clear.
        if (piece.kind.turned)
            color += fractions(piece.corners[0].offset) * color.a;
        // Both weights use the screen as it was before this piece. The sum is capped at 1, which
        // added light could otherwise pass.
        screen = glm::min(color * factor(piece.kind.blend.source, color, screen) +
                              screen * factor(piece.kind.blend.destination, color, screen),
                          1.0F);
    }
    return screen;
}

class Fold : public testing::Test {
protected:
    Fold()
    {
        plainWhite.plainColor = kOpaqueWhite;
        seeThrough.isOpaque = false;
        seeThrough.lookNumber = 2;
    }

    // The picture is plain white, so the tint alone is the dimmer's colour. `pieceOver` leaves
    // `fillsScreen` alone, so it is set here.
    Piece dimmer(Pixel color)
    {
        Piece piece = pieceOver(plainWhite, kScreen, color);
        piece.fillsScreen = true;
        return piece;
    }

    // Covers pixels 10 to 60 both ways, so that (30, 30) is under it and (80, 80) is bare. `blend`
    // replaces the one that `pieceOver` chose.
    Piece drawn(Picture& picture, Blend blend, Pixel color = kOpaqueWhite)
    {
        Piece piece = pieceOver(picture, {10, 10, 50, 50}, color);
        piece.kind.blend = blend;
        return piece;
    }

    TestPicture opaque;
    TestPicture seeThrough;
    TestPicture plainWhite;
    // Premultiplied: blue 128 at alpha 128 is full blue at half strength.
    const Pixel blueHalf{0, 0, 128, 128};
    const Pixel darkQuarter{0, 0, 0, 64};
};

TEST_F(Fold, ADimmerOverWhatItCanTurnIsLeftOutAndTheScreenComesOutTheSame)
{
    struct Case {
        const char* name;
        Pieces pieces;
    };
    const std::vector<Case> cases{
        {"over an opaque picture", {drawn(opaque, kOverwrite), dimmer(blueHalf)}},
        {"over a see-through picture",
         {drawn(opaque, kOverwrite), drawn(seeThrough, Blend{}, {200, 100, 0, 200}), dimmer(blueHalf)}},
        {"over light added",
         {drawn(opaque, kOverwrite, {100, 100, 100, 255}), drawn(opaque, kAdding, {60, 60, 60, 255}),
          dimmer(blueHalf)}},
        {"under another", {drawn(opaque, kOverwrite), dimmer(blueHalf), dimmer(darkQuarter)}},
        {"under a picture", {drawn(opaque, kOverwrite), dimmer(blueHalf), drawn(seeThrough, Blend{})}},
        {"over a stencil", {stencilClearing(1), dimmer(blueHalf)}},
    };
    for (const Case& test : cases) {
        Pieces folded = test.pieces;
        const glm::vec3 clear = foldVeils(folded);
        // Equal colours alone would also pass if nothing were folded, so the dimmer must be gone
        // too.
        EXPECT_TRUE(std::ranges::none_of(folded, [](const Piece& piece) { return piece.fillsScreen; })) << test.name;
        // Where the pieces are drawn, and where the screen is left bare.
        for (const Vec2 pixel : {Vec2{30, 30}, Vec2{80, 80}}) {
            // The original list is drawn over black. With `blueHalf` over white, red and green
            // come to 127/255 and blue to 127/255 + 128/255 = 1; on bare screen only blue 128/255
            // shows.
            const glm::vec3 expected = shown(test.pieces, {}, pixel);
            const glm::vec3 got = shown(folded, clear, pixel);
            for (const int channel : {0, 1, 2})
                EXPECT_NEAR(got[channel], expected[channel], 1.5F / 255)
                    << test.name << ", pixel " << pixel.x << ", channel " << channel;
        }
    }
}

TEST_F(Fold, WhatIsLeftBareShowsTheDimmersColour)
{
    Pieces pieces{drawn(opaque, kOverwrite), dimmer(blueHalf)};
    const glm::vec3 clear = foldVeils(pieces);
    EXPECT_NEAR(clear.b, 128.0F / 255, 1e-4F);
    EXPECT_EQ(clear.r, 0);
    ASSERT_EQ(pieces.size(), 1U);
    // Tinting can only scale a picture's colours, so the dimmer's blue needs the offset that
    // `turned` switches on.
    EXPECT_TRUE(pieces[0].kind.turned);

    // A black one only darkens: no colour is added, and the plain shader will do.
    pieces = {drawn(opaque, kOverwrite), dimmer(darkQuarter)};
    EXPECT_EQ(foldVeils(pieces), glm::vec3{});
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_FALSE(pieces[0].kind.turned);
    // White keeps 1 - 64/255 of itself, which is 191 of 255. Alpha stays 255, so the picture is
    // still opaque.
    EXPECT_EQ(pieces[0].corners[0].color, (Pixel{191, 191, 191, 255}));
}

TEST_F(Fold, ADimmerThatCannotBeFoldedStays)
{
    struct Case {
        const char* name;
        Pieces pieces;
    };
    Piece notAll = dimmer(blueHalf);
    // Its bounds still cover the screen; only the flag differs.
    notAll.fillsScreen = false;
    Piece notPlain = dimmer(blueHalf);
    // `opaque` has no plain colour, so the dimmer can't be reduced to a single one.
    notPlain.kind.picture = &opaque;
    // Weighs its source by the alpha already on the screen, which the dimmer's own drawing
    // affects.
    const Blend readsAlpha{BlendFactor::DestinationAlpha, BlendFactor::One};
    const std::vector<Case> cases{
        {"over a see-through picture that replaces what is under it",
         {drawn(seeThrough, kOverwrite), dimmer(blueHalf)}},
        {"over an opaque picture faded, that replaces what is under it",
         {drawn(opaque, kOverwrite, {200, 200, 200, 200}), dimmer(blueHalf)}},
        {"over what empties the screen", {drawn(opaque, kOverwrite), drawn(opaque, kEmptying), dimmer(blueHalf)}},
        {"under what reads the alpha that it leaves",
         {drawn(opaque, kOverwrite), dimmer(blueHalf), drawn(opaque, readsAlpha)}},
        {"not over the whole screen", {drawn(opaque, kOverwrite), notAll}},
        {"not of one colour", {drawn(opaque, kOverwrite), notPlain}},
    };
    for (const Case& test : cases) {
        Pieces pieces = test.pieces;
        // A refusal is complete: the clear colour stays black and the list is unchanged.
        EXPECT_EQ(foldVeils(pieces), glm::vec3{}) << test.name;
        EXPECT_EQ(pieces, test.pieces) << test.name;
        EXPECT_TRUE(std::ranges::none_of(pieces, [](const Piece& piece) { return piece.kind.turned; })) << test.name;
    }
}

} // namespace
} // namespace bw
