// Reads real pixels back, on a screen of 100 by 100 where a unit is a pixel.
#include "engine/clip.h"
#include "engine/drawing.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/render_target.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"
#include "support/pictures.h"
#include "support/sandbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <thread>

namespace bw {
namespace {

constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kDark{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class Pixels : public testing::Test {
protected:
    Pixels()
    {
        // Red above blue, with a clear right half.
        Bitmap flag{.width = 100, .height = 100};
        for (int i = 0; i < 100 * 100; ++i)
            flag.pixels.push_back(i % 100 >= 50 ? kClear : i / 100 < 50 ? kRed : kBlue);
        addPicture("flag.png", flag);
    }

    void addPicture(const std::string& name, const Bitmap& picture)
    {
        savePng(picture, box.files.dataPath(name));
        box.files.overlay[name] = *box.files.readData(name);
    }

    template <class Kind = Sprite>
    Kind* addFlag(Node& parent)
    {
        auto* flag = parent.add<Kind>("flag.png");
        flag->setPosition({50, 50});
        return flag;
    }

    static std::shared_ptr<Drawing> rectangle(Rect rect, Color color = kWhite)
    {
        auto drawing = std::make_shared<Drawing>();
        drawing->addRect(rect);
        drawing->setColor(color);
        return drawing;
    }

    static bool alike(Pixel a, Pixel b)
    {
        return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) +
                   std::abs(a.alpha - b.alpha) <=
               6;
    }

    /// The middles of the four quarters: top left, top right, bottom left, bottom right.
    void expectQuarters(std::array<Pixel, 4> expected, Texture* target = nullptr)
    {
        box.engine.draw();
        const Bitmap picture = renderer.read(target);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Pixel got = picture.pixels[(25 + quarter / 2 * 50) * 100 + 25 + quarter % 2 * 50];
            EXPECT_TRUE(alike(got, expected[quarter])) << "quarter " << quarter << ": " << +got.red << " " << +got.green
                                                       << " " << +got.blue << " " << +got.alpha;
        }
    }

    /// Draws a frame, after which the surface is black beside `screen` and not on it.
    void expectBlackOnlyBeside(const Rect& screen, const std::string& when)
    {
        box.engine.draw();
        std::vector<Pixel> surface(100 * 100);
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, surface.data());
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool inside = screen.contains({x + 0.5F, y + 0.5F});
                ASSERT_EQ(inside, !alike(surface[y * 100 + x], kDark)) << when << " at " << x << " " << y;
            }
        }
    }

    /// The screen with what later pieces cover left out or not, and the screens' worth of pixels that it shaded.
    std::pair<Bitmap, double> drawnCulling(bool culling)
    {
        renderer.setCulling(culling);
        box.engine.draw();
        return {renderer.read(nullptr), renderer.shadedScreens()};
    }

    /// Upright, unfaded, unflipped and blended as it comes, at this place and scale.
    static void resetPose(Sprite& sprite, Vec2 position, float scale)
    {
        sprite.setPosition(position);
        sprite.setScale(scale);
        sprite.setRotation(0);
        sprite.setOpacity(255);
        sprite.setFlippedX(false);
        sprite.setFlippedY(false);
        sprite.setBlend({});
    }

    /// Culling leaves the picture as it was, to within `most` in a channel, and shades at least `saved` screens less,
    /// or the same where `saved` is none.
    void expectCullingSaves(std::string_view pose, double saved, int most)
    {
        const auto [whole, wholeShaded] = drawnCulling(false);
        const auto [culled, culledShaded] = drawnCulling(true);
        EXPECT_LE(unlike(whole, culled), most) << pose;
        if (saved > 0)
            EXPECT_LE(culledShaded, wholeShaded - saved) << pose;
        else
            EXPECT_EQ(culledShaded, wholeShaded) << pose;
    }

    /// A background of many colours, so that a piece cut out of it shows if its picture shifts, and a card with a
    /// clear margin, a see-through rim and an opaque middle of 30 by 30 texels.
    void addRampAndCard()
    {
        Bitmap ramp{.width = 100, .height = 100, .opaque = true};
        Bitmap card{.width = 40, .height = 40};
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ramp.pixels.push_back({static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 100, 255});
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const int inside = std::min({x, y, 39 - x, 39 - y});
                card.pixels.push_back(inside < 3   ? kClear
                                      : inside < 5 ? Pixel{100, 0, 0, 128}
                                                   : Pixel{static_cast<std::uint8_t>(x * 6), 0, 200, 255});
            }
        }
        addPicture("ramp.png", ramp);
        addPicture("card.png", card);
    }

    Window window{{.size = Size{100, 100}, .offscreen = true}};
    GlRenderer renderer{{100, 100}};
    Sandbox box{&renderer};
    Layer& layer = box.layer();
};

TEST_F(Pixels, SpritesFlipTintAndBlendInOrder)
{
    Sprite* flag = addFlag(layer);
    expectQuarters({kRed, kDark, kBlue, kDark});
    flag->setFlippedX(true);
    flag->setFlippedY(true);
    expectQuarters({kDark, kBlue, kDark, kRed});

    flag->addChild(rectangle({0, 0, 100, 50}, {0, 200, 0}), -1);
    flag->setOpacity(128);
    flag->setColor({255, 255, 128});
    expectQuarters({kDark, {0, 0, 64, 255}, {0, 200, 0, 255}, {128, 100, 0, 255}});
}

TEST_F(Pixels, HalfClearPixelsAreBlendedPremultiplied)
{
    const Bitmap glass{.width = 1, .height = 1, .pixels = {{255, 0, 0, 128}}};
    savePng(glass, box.files.dataPath("glass.png"));
    box.files.overlay["glass.png"] = *box.files.readData("glass.png");
    auto* pane = layer.add<Sprite>("glass.png");
    pane->setScale(400);
    const Pixel overDark{128, 0, 0, 255};
    expectQuarters({overDark, overDark, overDark, overDark});

    RenderTarget target({100, 100});
    const auto flag = std::make_shared<Sprite>("flag.png");
    flag->setPosition({50, 50});
    target.draw(*flag);
    target.draw(*pane);
    const Pixel overClear{128, 0, 0, 128};
    expectQuarters({kRed, overClear, {128, 0, 127, 255}, overClear}, target.texture().get());
}

TEST_F(Pixels, ABarFillsFromItsMidpoint)
{
    auto* bar = addFlag<ProgressBar>(layer);
    bar->setPercent(20);
    expectQuarters({kDark, kDark, kDark, kDark});
    bar->setMidpoint({0.5, 0});
    bar->setChangeRate({0, 1});
    bar->setPercent(40);
    expectQuarters({kDark, kDark, kBlue, kDark});
    bar->gain(500);
    EXPECT_EQ(bar->percent(), 100);
    expectQuarters({kRed, kDark, kBlue, kDark});
}

TEST_F(Pixels, StencilsInvertAndNest)
{
    const auto dots = std::make_shared<Drawing>();
    auto* outer = layer.add<Clip>(dots);
    auto* inner = outer->add<Clip>(std::make_shared<Sprite>("flag.png")); // Centred on the origin: out of the way.
    inner->setInverted(true);
    inner->addChild(rectangle({0, 0, 100, 100}, {255, 0, 0}));
    expectQuarters({kDark, kDark, kDark, kDark});
    for (int x = 0; x < 100; ++x)
        dots->addDisc({x, 75}, 10);
    expectQuarters({kRed, kRed, kDark, kDark});

    const auto leftHalf = std::make_shared<Sprite>("flag.png");
    auto* second = outer->add<Clip>(leftHalf);
    second->addChild(rectangle({0, 0, 100, 100}, {0, 0, 255}));
    leftHalf->run(place({50, 50}));
    box.steps(1);
    expectQuarters({kBlue, kRed, kDark, kDark});
    second->setInverted(true);
    expectQuarters({kRed, kBlue, kDark, kDark});
    outer->setInverted(true);
    expectQuarters({kDark, kDark, kRed, kBlue});
}

// A clip to a rectangle is cut by the scissor, which costs no stencil, and leaves what it holds free to go into the
// still picture piece by piece.
TEST_F(Pixels, WhatARectangleClipsCanStayStillWhileItsNeighboursMove)
{
    constexpr Pixel kGreen{0, 200, 0, 255};
    layer.addChild(rectangle({0, 0, 100, 100}, {0, 200, 0}));
    auto* lowerHalf = layer.add<Clip>(rectangle({0, 0, 100, 50.25F}));
    addFlag(*lowerHalf);
    const std::shared_ptr<Drawing> mover = rectangle({0, 0, 10, 10});
    lowerHalf->addChild(mover);
    for (int frame = 0; frame < 4; ++frame) {
        mover->setPosition({70 + static_cast<float>(frame), 45});
        expectQuarters({kGreen, kGreen, kBlue, kGreen});
        const Bitmap picture = renderer.read(nullptr);
        const auto at = [&](int x, int y) { return picture.pixels[(99 - y) * 100 + x]; };
        EXPECT_TRUE(alike(at(75, 49), {255, 255, 255, 255})) << "frame " << frame;
        EXPECT_TRUE(alike(at(75, 50), kGreen)) << "frame " << frame;
    }
    EXPECT_EQ(renderer.drawCalls(), 2) << "the still picture, then the rectangle that moves";
}

TEST_F(Pixels, WhatAScissoredClipHoldsCoversOnlyWithinIt)
{
    constexpr Pixel kGreen{0, 200, 0, 255};
    layer.addChild(rectangle({0, 0, 100, 100}, {0, 200, 0}));
    savePng({.width = 2, .height = 2, .pixels = std::vector(4, Pixel{255, 255, 255, 255})},
            box.files.dataPath("card.png"));
    box.files.overlay["card.png"] = *box.files.readData("card.png");
    auto* card = layer.add<Clip>(rectangle({0, 0, 100, 50}))->add<Sprite>("card.png");
    card->setScale(50);
    card->setPosition({50, 50});
    expectQuarters({kGreen, kGreen, {255, 255, 255, 255}, {255, 255, 255, 255}});
}

// Checked against the stencil of an inverted clip, which the scissor cannot cut: every pixel is in one, and none in
// both, even where the rectangle's edges run through the middles of pixels.
TEST_F(Pixels, TheScissorCutsARectangleClipAsItsStencilWould)
{
    Node* shown = nullptr;
    for (const Rect& marked : {Rect{10.25F, 0, 80, 50.25F}, Rect{10.5F, 0, 80.5F, 50.5F}, Rect{30.5F, 5, 60, 40}}) {
        if (shown)
            shown->setVisible(false);
        shown = layer.add<Node>();
        auto* outside = shown->add<Clip>(rectangle(marked));
        outside->setInverted(true);
        outside->addChild(rectangle({0, 0, 100, 100}, {0, 0, 255}));
        auto* inside = shown->add<Clip>(rectangle(marked));
        // Halves that meet too near the middles of pixels to say which take them.
        for (const Rect& half : {Rect{0, 0, 40.52F, 100}, Rect{40.52F, 0, 59.48F, 100}}) {
            const std::shared_ptr<Drawing> red = rectangle(half, {255, 0, 0});
            red->setOpacity(128);
            inside->addChild(red);
        }
        box.engine.draw();
        const Bitmap picture = renderer.read(nullptr);
        const auto missed = std::ranges::count_if(
            picture.pixels, [](Pixel pixel) { return alike(pixel, kDark) || (pixel.red > 64 && pixel.blue > 64); });
        EXPECT_EQ(missed, 0) << marked.x << " " << marked.height;
        EXPECT_EQ(renderer.drawCalls(), 3) << "the stencil and what it holds, then what the scissor cuts";
    }
}

TEST_F(Pixels, ATargetMasksSavesAndLeavesItsTexture)
{
    const auto holder = std::make_shared<Node>();
    addFlag(*holder)->setBlend({BlendFactor::One, BlendFactor::Zero});
    auto* upperHalf = holder->add<Clip>(rectangle({0, 50, 100, 50}));
    Sprite* paint = addFlag(*upperHalf);
    paint->setScale({9, -1});
    paint->setPosition({450, 50});
    paint->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});

    TexturePtr texture;
    {
        RenderTarget target({100, 100});
        target.draw(*holder);
        target.save("masked.png");
        texture = target.texture();
    }
    expectQuarters({kBlue, kClear, kBlue, kClear}, texture.get());
    renderer.finishSaving();
    EXPECT_EQ(decodePng({"", std::make_shared<std::string>(*box.files.readData("masked.png"))}).width, 51);

    RenderTarget second({100, 100});
    Sprite* flag = addFlag(layer);
    second.draw(*flag);
    flag->crop({0, 0, 10, 10}); // A new texture is shown whole again.
    flag->setSize({100, 100});
    flag->setTexture(second.texture());
    flag->setFlippedY(true);
    expectQuarters({kRed, kDark, kBlue, kDark});
}

TEST_F(Pixels, ATargetIsReadBackFramesAfterItsSaveAsItWasThen)
{
    const auto flag = std::make_shared<Sprite>("flag.png");
    flag->setPosition({50, 50});
    {
        RenderTarget target({100, 100});
        target.draw(*flag);
        target.save("flag_target.png");
        EXPECT_EQ(renderer.savesToRead(), 1) << "the step that saves it reads nothing back";
        box.engine.draw();
        EXPECT_EQ(renderer.savesToRead(), 1) << "nor does the frame that the GPU draws it in";
        target.draw(*rectangle({0, 0, 100, 100}, {0, 0, 255}));
        EXPECT_EQ(renderer.savesToRead(), 0) << "drawn into again, it is read first";
        target.save("blue.png");
    }
    box.engine.draw();
    EXPECT_EQ(renderer.savesToRead(), 1) << "a target let go of is still read";
    box.engine.draw();
    EXPECT_EQ(renderer.savesToRead(), 0);

    renderer.finishSaving();
    const auto saved = [&](const std::string& file) {
        return decodePng({file, std::make_shared<std::string>(*box.files.readData(file))});
    };
    const Bitmap first = saved("flag_target.png");
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_TRUE(alike(first.pixels.front(), kRed)) << "upright, red above blue";
    EXPECT_TRUE(alike(first.pixels.at(static_cast<std::size_t>(first.height - 1) * first.width), kBlue));
    const Bitmap second = saved("blue.png");
    ASSERT_EQ(second.width, 100);
    EXPECT_TRUE(alike(second.pixels.front(), kBlue));
    EXPECT_TRUE(alike(second.pixels.back(), kBlue));
}

TEST_F(Pixels, AClearedTargetIsTransparentAgain)
{
    RenderTarget target({100, 100});
    addFlag(layer);
    target.draw(layer);
    target.clear();
    expectQuarters({kClear, kClear, kClear, kClear}, target.texture().get());
}

TEST_F(Pixels, ALabelHasItsOutline)
{
    const TextStyle style{.size = 80, .color = {255, 0, 0}, .outlineColor = {0, 0, 255}, .outlineWidth = 3};
    layer.add<Label>("I", "arial.ttf", style)->setPosition({50, 50});
    box.engine.draw();
    const Bitmap picture = renderer.read(nullptr);
    std::string across;
    for (int x = 0; x < 100; ++x) {
        const Pixel pixel = picture.pixels[50 * 100 + x];
        if (const char seen = alike(pixel, kRed) ? 'r' : alike(pixel, kBlue) ? 'b' : 0; seen && !across.ends_with(seen))
            across += seen;
    }
    EXPECT_EQ(across, "brb");
}

TEST_F(Pixels, DrawsAreBatchedAndWhatCannotBeSeenIsSkipped)
{
    for (int i = 0; i < 20; ++i)
        addFlag(layer);
    layer.add<Sprite>("UI_Next.png")->setPosition({1000, 0});
    layer.add<Sprite>("UI_Done.png")->setOpacity(0);
    layer.add<Sprite>("CloseNormal.png");
    box.engine.draw();
    EXPECT_EQ(renderer.drawCalls(), 1);
}

// A target draws each piece as it comes, so it shows what the screen would show with the dimmer drawn.
TEST_F(Pixels, ADimmerOverTheWholeScreenIsLeftOutAndWhatItDimsDrawnInItsColours)
{
    for (const auto& [name, pixel] :
         {std::pair{"glass.png", Pixel{128, 0, 0, 128}}, {"dimmer.png", {16, 13, 35, 140}}}) {
        savePng({.width = 1, .height = 1, .pixels = {pixel}}, box.files.dataPath(name));
        box.files.overlay[name] = *box.files.readData(name);
    }
    const auto holder = std::make_shared<Node>();
    addFlag(*holder);
    auto* light = holder->add<Sprite>("glass.png");
    light->setBlend({BlendFactor::One, BlendFactor::One});
    light->setScale(50);
    light->setPosition({75, 75});
    auto* dimmer = holder->add<Sprite>("dimmer.png");
    dimmer->setScale(200);
    holder->addChild(rectangle({50, 0, 50, 50}));
    layer.addChild(holder);

    // Red and blue under the dimmer, added light over the clear screen under it, a card above it.
    expectQuarters({Pixel{131, 13, 35, 255}, {74, 13, 35, 255}, {16, 13, 150, 255}, {255, 255, 255, 255}});
    EXPECT_EQ(renderer.drawCalls(), 3) << "the flag, the light and the card";
    for (const std::uint8_t opacity : {255, 128, 30}) {
        dimmer->setOpacity(opacity);
        box.engine.draw();
        const Bitmap screen = renderer.read(nullptr);
        RenderTarget target({100, 100});
        target.draw(*holder);
        const Bitmap drawn = renderer.read(target.texture().get());
        int worst = 0;
        for (std::size_t i = 0; i < screen.pixels.size(); ++i)
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
                worst = std::max(worst, std::abs(screen.pixels[i].*channel - drawn.pixels[i].*channel));
        EXPECT_LE(worst, 2) << "opacity " << +opacity;
    }
}

// Sent to the GPU at their first drawing, a large picture or a text would cost a frame in play.
TEST_F(Pixels, WhatStaysTheSameIsDrawnOnceIntoAStillPictureUntilItChanges)
{
    constexpr Pixel kGreen{0, 200, 0, 255};
    const std::shared_ptr<Drawing> ground = rectangle({0, 0, 100, 100}, {0, 200, 0});
    layer.addChild(ground);
    Sprite* flag = addFlag(layer);
    const std::shared_ptr<Drawing> mover = rectangle({0, 0, 10, 10});
    layer.addChild(mover);
    const auto frames = [&](std::array<Pixel, 4> expected, int count = 4) {
        for (int frame = 0; frame < count; ++frame) {
            mover->setPosition({80 + static_cast<float>(frame % 4), 0});
            expectQuarters(expected);
        }
    };
    frames({kRed, kGreen, kBlue, kGreen});
    EXPECT_EQ(renderer.drawCalls(), 2) << "the still picture, then the rectangle that moves";

    // Made again of what stayed the same, such as a background under an animation that moves on now and then; what
    // changed goes in once it has stayed the same for long.
    flag->setFlippedX(true);
    flag->setFlippedY(true);
    expectQuarters({kGreen, kBlue, kGreen, kRed});
    EXPECT_EQ(renderer.drawCalls(), 3);
    frames({kGreen, kBlue, kGreen, kRed});
    EXPECT_EQ(renderer.drawCalls(), 3) << "the still picture of the ground, then the flag and the rectangle";
    frames({kGreen, kBlue, kGreen, kRed}, 32);
    EXPECT_EQ(renderer.drawCalls(), 2);

    // Moving beneath the flag, it keeps the flag out of the still picture, which would show it on top.
    ground->setZ(-2);
    mover->setZ(-1);
    for (int frame = 0; frame < 4; ++frame) {
        mover->setPosition({70 + static_cast<float>(frame), 70});
        expectQuarters({kGreen, kBlue, kGreen, kRed});
    }

    // Told apart by what it would draw, a frame that shows the same again is left undrawn, the one after the still
    // picture is made again among them.
    constexpr Pixel kPale{0, 150, 0, 255};
    ground->setColor({0, 150, 0});
    mover->setZ(1);
    renderer.setSkippingUnchanged(true);
    for (int frame = 0; frame < 4; ++frame) {
        mover->setPosition({80 + static_cast<float>(frame), 0});
        expectQuarters({kPale, kBlue, kPale, kRed});
        EXPECT_FALSE(box.engine.draw()) << "frame " << frame;
    }
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(Pixels, WhatLaterOpaquePicturesCoverIsNotShaded)
{
    // Together too little to be worth a still picture.
    addRampAndCard();
    layer.add<Sprite>("ramp.png")->setPosition({50, 50});
    auto* ground = layer.add<Sprite>("ramp.png");
    ground->setPosition({50, 50});
    ground->setScale(0.25F);
    ground->setOpacity(200);
    auto* front = layer.add<Sprite>("card.png");

    const struct {
        std::string_view pose;
        Callback make;
        double saved; ///< At least, in screens.
    } cases[] = {
        {"upright, over the middle of the background", [] {}, 0.1},
        {"flipped",
         [&] {
             front->setFlippedX(true);
             front->setFlippedY(true);
         },
         0.1},
        {"over the background's edge",
         [&] {
             front->setPosition({10.4F, 60.7F});
         },
         0.05},
        {"wholly over the small background",
         [&] {
             front->setPosition({50, 50});
         },
         0.12},
        {"turned a little", [&] { front->setRotation(5); }, 0.05},
        {"turned over on its corner", [&] { front->setRotation(45); }, 0.03},
        {"seen through", [&] { front->setOpacity(254); }, 0},
        {"added on",
         [&] {
             front->setBlend({BlendFactor::One, BlendFactor::One});
         },
         0},
        {"shrunk a little, and still drawn from the whole", [&] { front->setScale(0.8F); }, 0.03},
        {"drawn from its smaller copies", [&] { front->setScale(0.5F); }, 0},
    };
    for (const auto& [pose, make, saved] : cases) {
        resetPose(*front, {52.3F, 47.8F}, 1.2F);
        make();
        expectCullingSaves(pose, saved, 1);
    }
}

// As a puppy's wagging tail does behind a table, at the edge of the screen: what of it lies beyond is never drawn.
TEST_F(Pixels, APictureHangingOffTheScreenIsLeftOutWhereWhatOfItIsOnTheScreenIsCovered)
{
    addRampAndCard();
    auto* tail = layer.add<Sprite>("card.png");
    tail->setPosition({5, 50});
    tail->setRotation(5);
    auto* table = layer.add<Sprite>("ramp.png");
    table->setPosition({20, 50});
    table->setScale(0.8F);
    expectCullingSaves("turned, and half off the screen", 0.05, 0);
}

TEST_F(Pixels, WhatARegionOfAPictureShowsCoversWhereThatRegionIsSolid)
{
    // Like a page of a skeleton's parts: the largest solid part is in the left half, and the right half has its own.
    addRampAndCard();
    Bitmap page{.width = 100, .height = 100};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool left = x >= 4 && x < 44 && y >= 10 && y < 90;
            const bool right = x >= 56 && x < 96 && y >= 30 && y < 70;
            page.pixels.push_back(left || right ? Pixel{static_cast<std::uint8_t>(x * 2), 90, 30, 255} : kClear);
        }
    addPicture("page.png", page);
    layer.add<Sprite>("ramp.png")->setPosition({50, 50});
    auto* region = layer.add<ProgressBar>("page.png");
    region->setPosition({48.6F, 51.2F});
    region->setMidpoint({1, 0.5F});
    region->setPercent(50);
    expectCullingSaves("the right half", 0.03, 1);
}

TEST_F(Pixels, APictureWhoseInkLiesApartIsDrawnOnlyWhereItCanColour)
{
    addRampAndCard();
    // A see-through T, so that nothing of it is solid enough to hide what is under it.
    Bitmap tee{.width = 160, .height = 160};
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            tee.pixels.push_back(y < 40 || (x >= 72 && x < 88) ? Pixel{150, 0, 60, 200} : kClear);
    addPicture("tee.png", tee);
    // Too small to be worth a still picture.
    auto* ground = layer.add<Sprite>("ramp.png");
    ground->setPosition({50, 50});
    ground->setScale(0.6F);
    auto* front = layer.add<Sprite>("tee.png");

    const struct {
        std::string_view pose;
        Callback make;
        double saved; ///< At least, in screens.
    } cases[] = {
        {"upright", [] {}, 0.25},
        {"shrunk, drawn from its smaller copies", [&] { front->setScale(0.35F); }, 0.1},
        // Its parts' slanted edges would be rounded apart from the whole's: it is drawn whole, and the same.
        {"turned", [&] { front->setRotation(7); }, 0},
        {"turned and flipped",
         [&] {
             front->setRotation(-20);
             front->setFlippedX(true);
             front->setFlippedY(true);
         },
         0},
        {"flipped and half faded",
         [&] {
             front->setFlippedX(true);
             front->setFlippedY(true);
             front->setOpacity(128);
         },
         0.25},
        {"smaller than a quarter of its size", [&] { front->setScale(0.2F); }, 0},
        {"blended so that its clear pixels clear what is under them",
         [&] {
             front->setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});
         },
         0},
    };
    for (const auto& [pose, make, saved] : cases) {
        resetPose(*front, {51.3F, 48.6F}, 0.5F);
        make();
        expectCullingSaves(pose, saved, 0);
    }
}

TEST_F(Pixels, AStillPictureIsCutAroundWhatCoversIt)
{
    addRampAndCard();
    layer.add<Sprite>("ramp.png")->setPosition({50, 50});
    layer.addChild(rectangle({0, 0, 100, 100}, {0, 0, 0}));
    layer.children().back()->setOpacity(100);
    auto* front = layer.add<Sprite>("card.png");
    front->setScale(2);
    // The still picture is made once the background has stayed the same for two frames.
    for (int frame = 0; frame < 3; ++frame) {
        front->setPosition({40 + static_cast<float>(frame), 50});
        box.engine.draw();
    }
    // The left and lower edges of its opaque middle fall just short of a block of pixels.
    front->setPosition({45.8F, 45.8F});
    const auto [whole, wholeShaded] = drawnCulling(false);
    const auto [culled, culledShaded] = drawnCulling(true);
    EXPECT_EQ(renderer.drawCalls(), 2) << "the still picture, then the card";
    EXPECT_LE(unlike(whole, culled), 1);
    EXPECT_LE(culledShaded, wholeShaded - 0.2);
}

TEST_F(Pixels, WhatASceneMadeAsItOpenedIsReadyBeforeItIsShown)
{
    const ScenePtr next = makeScene<Layer>("next");
    const std::array<Sprite*, 2> later{next->layer().add<Sprite>("flag.png"),
                                       next->layer().add<Label>("I", "arial.ttf", TextStyle{})};
    for (Sprite* sprite : later)
        sprite->hide();
    renderer.finishDecoding();
    box.engine.scenes.replace(next);
    box.steps(1);
    box.engine.draw();
    for (const Sprite* sprite : later)
        EXPECT_TRUE(static_cast<const GlTexture&>(*sprite->texture()).uploaded());
}

TEST_F(Pixels, WhatASceneMakesReadyAfterItsFirstPictureLeavesThatPictureAsItWas)
{
    addRampAndCard();
    const ScenePtr next = makeScene<Layer>("next");
    // Nothing opaque under the cards, so that any of them drawn again would show.
    auto* clip = next->layer().add<Clip>(rectangle({20, 20, 50, 50}));
    clip->add<Sprite>("card.png")->setPosition({40, 40});
    next->layer().add<Sprite>("card.png")->setPosition({70, 60});
    renderer.finishDecoding();
    box.engine.scenes.replace(next);
    box.steps(1);
    box.engine.draw();
    const Bitmap first = renderer.read(nullptr);
    const int drawCalls = renderer.drawCalls();

    renderer.redraw();
    box.engine.draw();
    EXPECT_EQ(unlike(first, renderer.read(nullptr)), 0);
    EXPECT_EQ(renderer.drawCalls(), drawCalls);
}

TEST_F(Pixels, TheLaunchShowsItsFirstPictureBeforeItReadiesAnyKindAndThenReadiesOneAFrame)
{
    addRampAndCard();
    layer.add<Sprite>("card.png")->setPosition({40, 40});
    renderer.finishDecoding();
    box.engine.draw();
    // The copy from the screen, its clearing and the twenty kinds of drawing that play brings, at least.
    EXPECT_GE(renderer.preparingLeft(), 22U) << "readied before the first picture was shown";

    // A scene that opens meanwhile readies its own behind the rest, rather than all at once.
    const ScenePtr next = makeScene<Layer>("next");
    next->layer().add<Sprite>("card.png")->setPosition({60, 60});
    next->layer().add<Sprite>("ramp.png")->hide();
    renderer.finishDecoding();
    std::size_t left = renderer.preparingLeft();
    box.engine.scenes.replace(next);
    box.steps(1);
    box.engine.draw();
    EXPECT_GT(renderer.preparingLeft(), left - 1);
    const Bitmap picture = renderer.read(nullptr);
    const int drawCalls = renderer.drawCalls();
    for (left = renderer.preparingLeft(); left > 0; --left) {
        renderer.redraw();
        box.engine.draw();
        ASSERT_EQ(renderer.preparingLeft(), left - 1) << "one a frame";
        EXPECT_EQ(unlike(picture, renderer.read(nullptr)), 0);
        EXPECT_EQ(renderer.drawCalls(), drawCalls);
    }

    // Once all is ready, a scene readies its own as it opens.
    const ScenePtr last = makeScene<Layer>("last");
    last->layer().add<Sprite>("card.png")->setPosition({50, 50});
    box.engine.scenes.replace(last);
    box.steps(1);
    box.engine.draw();
    EXPECT_EQ(renderer.preparingLeft(), 0U);
}

// What waits to be readied a piece a frame holds no picture of a scene: one that is gone by then is let be, and scenes
// opened faster than their pieces go keep nothing alive.
TEST_F(Pixels, WhatWaitsToBeReadiedKeepsNoPictureAlive)
{
    addRampAndCard();
    layer.add<Sprite>("card.png")->setPosition({40, 40});
    renderer.finishDecoding();
    box.engine.draw();
    ASSERT_GT(renderer.preparingLeft(), 0U);
    std::weak_ptr<Texture> gone;
    {
        const TexturePtr picture = renderer.makeImage(
            {"ramp.png", std::make_shared<const std::string>(box.files.overlay.at("ramp.png"))}, {100, 100});
        gone = picture;
        renderer.finishDecoding();
        renderer.prepareMade();
    }
    EXPECT_TRUE(gone.expired());
    const std::size_t left = renderer.preparingLeft();
    for (std::size_t frame = 0; frame < left && renderer.preparingLeft() > 0; ++frame) {
        renderer.redraw();
        box.engine.draw();
    }
    EXPECT_EQ(renderer.preparingLeft(), 0U);
}

TEST_F(Pixels, CapturesCompleteOnTheEnginesThreadUnlessTheirOwnerIsGone)
{
    int completed = 0;
    auto leaving = std::make_shared<Node>();
    for (Node* owner : std::array<Node*, 3>{&layer, leaving.get(), &layer}) {
        box.engine.captureScreen("shot.png", *owner,
                                 [&](bool succeeded, const std::string&) { completed += succeeded; });
        box.engine.draw();
    }
    leaving.reset();
    renderer.finishSaving();
    EXPECT_EQ(completed, 0);
    box.steps(1);
    EXPECT_EQ(completed, 2);
}

TEST_F(Pixels, AFrameIsDrawnOnlyWhenItsPictureWouldChange)
{
    Sprite* flag = addFlag(layer);
    auto* label = layer.add<Label>("1", "arial.ttf", TextStyle{.size = 30});
    label->setPosition({20, 80});
    RenderTarget target({100, 100});
    auto* copy = layer.add<Sprite>(target.texture());
    copy->setScale(0.2F);
    const std::shared_ptr<Drawing> dot = rectangle({0, 0, 50, 50});
    EXPECT_TRUE(box.engine.draw());
    EXPECT_TRUE(box.engine.draw()) << "a renderer that is not asked to skip draws every frame";

    renderer.setSkippingUnchanged(true);
    const std::vector<std::pair<std::string_view, Callback>> changes{
        {"a move",
         [&] {
             flag->setPosition({50.01F, 50});
         }},
        {"a fade", [&] { flag->setOpacity(254); }},
        {"a tint",
         [&] {
             flag->setColor({255, 254, 255});
         }},
        {"a flip", [&] { flag->setFlippedX(true); }},
        {"a blend",
         [&] {
             flag->setBlend({BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha});
         }},
        {"a smooth picture drawn sharp", [&] { flag->setSmooth(false); }},
        {"a node hidden", [&] { flag->setVisible(false); }},
        {"a label with another text of the same size", [&] { label->setText("2"); }},
        {"a target drawn into", [&] { target.draw(*dot); }},
        {"the same drawn into it again", [&] { target.draw(*dot); }},
        {"a screen of another size",
         [&] {
             renderer.setViewport({0, 0, 100, 99});
         }},
        {"a redraw asked for", [&] { renderer.redraw(); }},
        {"a capture", [&] { box.engine.captureScreen("shot.png", layer, [](bool, const std::string&) {}); }},
    };
    for (const auto& [change, make] : changes) {
        EXPECT_FALSE(box.engine.draw()) << "nothing changed before " << change;
        make();
        EXPECT_TRUE(box.engine.draw()) << change;
    }
    renderer.finishSaving();
}

TEST_F(Pixels, OnASurfaceThatKeepsItsPictureOnlyWhatChangesIsDrawnAndComesOutTheSame)
{
    addRampAndCard();
    Node* scene = layer.add<Node>();
    scene->add<Sprite>("ramp.png")->setPosition({50, 50});
    auto* card = scene->add<Sprite>("card.png");
    card->setPosition({30, 30});
    Sprite* flag = addFlag(*scene);
    flag->setScale(0.3F);
    const auto stencil = std::make_shared<Sprite>("card.png");
    stencil->setPosition({70, 70});
    stencil->setRotation(20);
    scene->add<Clip>(stencil)->add<Sprite>("ramp.png")->setPosition({60, 60});
    auto* glass = scene->add<Sprite>("flag.png");
    glass->setPosition({80, 20});
    glass->setScale(0.2F);
    auto* pane = scene->add<Sprite>("flag.png");
    pane->setPosition({86, 26});
    pane->setScale(0.2F);

    // Each goes on for a few frames, in which the still picture is broken, made again without what changes, and
    // then holds while the rest is drawn only where it changes.
    constexpr int kFrames = 6;
    const struct {
        std::string_view change;
        std::function<void(int)> make; ///< For each frame.
        bool small;                    ///< Drawn only in part once the still picture holds.
    } changes[] = {
        {"the first picture", [](int) {}, false},
        {"a card that moves",
         [&](int frame) {
             card->setPosition({30.5F + frame, 30.25F + frame / 2.0F});
         },
         true},
        {"a picture that fades", [&](int frame) { flag->setOpacity(250 - 20 * frame); }, true},
        {"a card that goes and comes back", [&](int frame) { card->setVisible(frame % 2 == 1); }, true},
        {"pictures that change places", [&](int frame) { glass->setZ(frame % 2 == 0 ? 1 : 0); }, true},
        {"a clip's stencil that turns", [&](int frame) { stencil->setRotation(20.0F + frame); }, true},
        {"pictures at both corners that move",
         [&](int frame) {
             glass->setPosition({80.0F - frame, 20.0F + frame});
             card->setPosition({20, 80.0F - frame});
         },
         true},
        {"a background that changes",
         [&](int frame) {
             scene->children().front()->setPosition({50.0F + frame, 50});
         },
         false},
    };
    const auto play = [&](bool keeping) {
        renderer.setKeepingScreen(keeping);
        std::vector<std::tuple<Bitmap, double, bool>> frames;
        for (const auto& [change, make, small] : changes) {
            for (int frame = 0; frame < kFrames; ++frame) {
                make(frame);
                box.engine.draw();
                frames.emplace_back(renderer.read(nullptr), renderer.shadedScreens(), renderer.drawnOnly().empty());
            }
        }
        return frames;
    };
    const auto kept = play(true);
    // Back as it was at the start, and drawn whole every frame.
    card->setPosition({30, 30});
    card->setZ(0);
    card->setVisible(true);
    flag->setOpacity(255);
    stencil->setRotation(20);
    glass->setPosition({80, 20});
    glass->setZ(0);
    scene->children().front()->setPosition({50, 50});
    box.engine.draw();
    const auto whole = play(false);

    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto& [change, make, small] = changes[i / kFrames];
        const auto& [keptPicture, keptShaded, keptWhole] = kept[i];
        const auto& [wholePicture, wholeShaded, drawnWhole] = whole[i];
        const int frame = static_cast<int>(i % kFrames);
        EXPECT_EQ(unlike(keptPicture, wholePicture), 0) << change << ", frame " << frame;
        EXPECT_TRUE(drawnWhole);
        if (small && frame >= 2) {
            EXPECT_FALSE(keptWhole) << change << ", frame " << frame;
            EXPECT_LT(keptShaded, wholeShaded - 0.2) << change << ", frame " << frame;
        }
    }
}

// Where a picture paints over every pixel of the screen, only the surface around the screen is cleared.
TEST_F(Pixels, AroundAScreenThatAPictureFillsTheSurfaceIsCleared)
{
    addRampAndCard();
    layer.add<Sprite>("ramp.png")->setPosition({50, 50});
    auto* card = layer.add<Sprite>("card.png");
    // In the surface's corner, and within it.
    for (const Rect& screen : {Rect{0, 0, 70, 80}, Rect{30, 10, 50, 80}}) {
        renderer.setViewport({0, 0, 100, 100});
        box.engine.draw();
        renderer.setViewport(screen);
        // The ramp becomes a still picture once it has stayed the same for two frames.
        for (int frame = 0; frame < 4; ++frame) {
            card->setPosition({40 + static_cast<float>(frame), 50});
            expectBlackOnlyBeside(screen, fmt::format("{} frame {}", screen.x, frame));
        }
    }
}

// A popup's dimmer is folded into the colours of what lies under it, and into what the screen is cleared to; what lies
// beside the screen, as a wider window has, stays black.
TEST_F(Pixels, UnderADimmerOverTheWholeScreenTheBarsBesideItStayBlack)
{
    addFlag(layer)->setScale(0.5F);
    addPicture("dimmer.png", {.width = 4, .height = 4, .pixels = std::vector(16, Pixel{60, 40, 120, 255})});
    auto* dimmer = layer.add<Sprite>("dimmer.png");
    dimmer->setPosition({50, 50});
    dimmer->setScale(25);
    dimmer->setOpacity(128);
    const Rect screen{20, 0, 60, 100};
    for (const bool keeps : {false, true}) {
        renderer.setKeepingScreen(keeps);
        renderer.setViewport({0, 0, 100, 100});
        box.engine.draw();
        renderer.setViewport(screen);
        for (int frame = 0; frame < 3; ++frame)
            expectBlackOnlyBeside(screen, fmt::format("keeping {}, frame {}", keeps, frame));
    }
}

TEST_F(Pixels, AnUndrawnFrameLeavesThePictureShownAsItWas)
{
    renderer.setSkippingUnchanged(true);
    addFlag(layer);
    expectQuarters({kRed, kDark, kBlue, kDark});
    expectQuarters({kRed, kDark, kBlue, kDark});
    EXPECT_FALSE(renderer.screenDrawn());
}

TEST_F(Pixels, SmallerCopiesThatArriveLaterGoToTheGpuOverSeveralFrames)
{
    Bitmap large{.width = 1024, .height = 1024};
    Sprite* small = layer.add<Sprite>();
    small->setPosition({50, 50});
    // Frames until its smaller copies are drawn, after it is first drawn small and they are made.
    const auto framesUntilCopies = [&](const std::string& file, Pixel colour) {
        large.pixels.assign(1024 * 1024, colour);
        savePng(large, box.files.dataPath(file));
        box.files.overlay[file] = *box.files.readData(file);
        small->setImage(file);
        small->setScale(0.1F);
        small->show();
        box.engine.draw();
        small->hide();
        renderer.finishDecoding();
        box.engine.draw();
        small->show();
        const auto& texture = static_cast<const GlTexture&>(*small->texture());
        const std::uint64_t before = texture.look();
        int frames = 0;
        for (; texture.look() == before && frames < 100; ++frames)
            box.engine.draw();
        return frames;
    };
    const int inPlay = framesUntilCopies("large.png", kBlue);
    // Room for it and its smaller copies, then the copies, then each quarter of it in a frame of its own.
    EXPECT_GE(inPlay, 1 + 1 + 4) << "a frame does not send them all";
    EXPECT_LT(inPlay, 100);
    expectQuarters({kBlue, kBlue, kBlue, kBlue});
    renderer.setDecodingAhead(false);
    EXPECT_EQ(framesUntilCopies("later.png", kRed), 1) << "in a run that seldom draws, they go up at once";
    expectQuarters({kRed, kRed, kRed, kRed});
}

TEST_F(Pixels, SmallerCopiesThatArriveLaterAreDrawn)
{
    Bitmap large{.width = 512, .height = 512};
    large.pixels.assign(512 * 512, kRed);
    savePng(large, box.files.dataPath("large.png"));
    box.files.overlay["large.png"] = *box.files.readData("large.png");
    layer.add<Sprite>("large.png")->setScale(0.1F);

    renderer.setSkippingUnchanged(true);
    EXPECT_TRUE(box.engine.draw());
    bool copiesDrawn = false;
    for (int frame = 0; frame < 500 && !copiesDrawn; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        copiesDrawn = box.engine.draw();
    }
    EXPECT_TRUE(copiesDrawn) << "the smaller copies change how it looks, once they are there";
    EXPECT_FALSE(box.engine.draw());
}

} // namespace
} // namespace bw
