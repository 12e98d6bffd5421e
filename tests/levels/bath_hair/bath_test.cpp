/*
 * Tests the bath level by letting a simulated child play it in a harness that runs the scene. The
 * tests reach the act they need through the steps in bath_steps.h, then judge by the pictures on
 * screen, the puppy's slots, and the recorded sounds and particles. The steps build on each other:
 * the laundry comes before a tub, and the decorating before the bath.
 */
#include "engine/text.h"
#include "levels/bath_hair/bath_steps.h"

#include <gtest/gtest.h>

namespace bw::bath {
namespace {

class Bath : public testing::Test {
protected:
    /// Through the laundry, to a tub that has been picked.
    void pickATub()
    {
        doLaundry(child);
        openPanel(child, "Tub_buttonbathn.png");
        child.tapOn("panel_tub_02bathn.png");
    }

    void pressDone()
    {
        child.tapOn("done_buttonbathn.png");
        child.wait(0.5);
    }

    Harness game{{.scene = "PuppyBathView"}};
    Player child{game, Manner::Careful};
};

TEST_F(Bath, TheClothesWaitOutTheFirstSecondAndSurviveATapInAnyStepOfIt)
{
    constexpr Vec2 kHat{257, 662};
    const Skeleton& puppy = child.skeleton("NA_dog_1");
    // Each tap is counted as two steps, so 29 taps come before the checks and six more after them.
    int step = 0;
    for (; step < 58; step += 2)
        game.tap(kHat);
    EXPECT_EQ(puppy.slotAlpha("Cloth_1"), 1);
    EXPECT_EQ(game.recorder.count("sound", "button_touch.mp3"), 0);
    for (; step < 70; step += 2)
        game.tap(kHat);
    game.wait(1.0);
    EXPECT_NO_THROW(doLaundry(child));
}

TEST_F(Bath, AClothLetGoEarlyIsWornAgainAndOneInTheBasketIsNot)
{
    const Skeleton& puppy = child.skeleton("NA_dog_1");
    game.wait(1.1);
    child.press({250, 310});
    child.slideTo({100, 500});
    // While the cloth is carried, its slot on the puppy is hidden. 0.7 s after the release it must
    // be back, and the loose picture gone.
    EXPECT_EQ(puppy.slotAlpha("Cloth_2"), 0);
    child.lift();
    game.wait(0.7);
    EXPECT_EQ(puppy.slotAlpha("Cloth_2"), 1);
    EXPECT_FALSE(child.sees("cloth_01bathn.png"));

    // The first drag puts the cloth into the basket. The second starts from the same place on the
    // puppy and must find nothing to pick up, so the sound still counts one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        child.drag({250, 310}, {631, 234});
        game.wait(1.3);
    }
    EXPECT_EQ(puppy.slotAlpha("Cloth_2"), 0);
    EXPECT_TRUE(child.sees("basket_cloth_01bathn.png"));
    EXPECT_EQ(game.recorder.count("sound", "item_dust.mp3"), 1);
}

TEST_F(Bath, DoneWithoutATubQuietlyShowsOne)
{
    doLaundry(child);
    openPanel(child, "color_buttonbathn.png");
    EXPECT_FALSE(child.sees("color_panel_.png")) << "locked until a tub is picked";
    // The button is looked for before each tap, so it may come only after the panel's fourth
    // opening.
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_FALSE(child.sees("done_buttonbathn.png"));
        openPanel(child, "Tub_buttonbathn.png");
    }
    // Cleared so that the empty lists below speak of Done alone.
    game.recorder.events.clear();
    pressDone();

    EXPECT_TRUE(child.sees("Tub_05_Topbigbathn.png"));
    EXPECT_FALSE(child.sees("Tub_Topbathn.png"));
    EXPECT_TRUE(game.recorder.names("sound").empty());
    EXPECT_TRUE(game.recorder.names("particle").empty());
    runTheBath(child);
    EXPECT_TRUE(child.sees("Tub_05_water_topbigbathn.png"));
}

TEST_F(Bath, DoneTakesTheStickerHintAway)
{
    pickATub();
    for (int tap = 0; tap < 3; ++tap)
        openPanel(child, "sticker_buttonbathn.png");
    // Without a drag hint here, the tap hint expected after Done would prove nothing.
    ASSERT_FALSE(child.hint().isTap());
    pressDone();
    EXPECT_TRUE(child.hint().isTap());
}

TEST_F(Bath, TheTintOutlastsAChangeOfTubAndIgnoresTheEndsOfTheSlider)
{
    pickATub();
    openPanel(child, "color_buttonbathn.png");
    child.drag({695, 632}, {695, 420});
    game.wait(0.1);
    game.down({695, 420});
    // 900 lies beyond 672, the slider's bound in the next test, and the knob is expected just
    // inside it.
    game.move({695, 900});
    game.up({695, 900});
    EXPECT_EQ(child.visible("color_panel_point.png")->position().y, 671);

    openPanel(child, "Tub_buttonbathn.png");
    child.tapOn("panel_tub_03bathn.png");
    // This tub is picked after the tint was set on the second one, so the colour must have been
    // carried over.
    EXPECT_EQ(child.visible("Tub_03_Topbigbathn.png")->color(), (Color{103, 208, 74}));
}

TEST_F(Bath, TheSlidersBoundsThemselvesAreWithinIt)
{
    pickATub();
    openPanel(child, "color_buttonbathn.png");
    for (const float bound : {672.0F, 316.0F}) {
        game.down({695, 632});
        game.move({695, bound});
        game.up({695, bound});
        EXPECT_EQ(child.visible("color_panel_point.png")->position().y, bound);
        game.wait(0.1);
    }
}

TEST_F(Bath, TheFifthStickerUsesUpItsButton)
{
    pickATub();
    openPanel(child, "sticker_buttonbathn.png");
    // A sticker dropped up here is gone after 0.7 s and must not count towards the five.
    child.drag(child.find("panel_sticker_01bathn.png"), {400, 800});
    game.wait(0.7);
    EXPECT_FALSE(child.sees("use_sticker_01bathn.png"));
    for (int sticker = 1; sticker <= 5; ++sticker) {
        EXPECT_EQ(child.visible("sticker_buttonbathn.png")->opacity(), 255);
        child.drag(child.find(numbered("panel_sticker_0%dbathn.png", sticker)), {100 + 90 * sticker, 240});
    }
    EXPECT_EQ(child.visible("sticker_buttonbathn.png")->opacity(), 140);
}

TEST_F(Bath, ATapAloneDropsNoToyIntoTheWater)
{
    doLaundry(child);
    decorate(child);
    child.hint();
    child.tapOn("water_buttonbathn.png");
    child.hint();
    openPanel(child, "toy_buttonbathn.png");
    game.recorder.events.clear();
    for (int toy = 1; toy <= 5; ++toy) {
        child.tapOn(numbered("Toy_0%dbathn.png", toy));
        game.wait(0.7);
    }
    EXPECT_EQ(game.recorder.count("sound", "starTouch.mp3"), 5);
    EXPECT_EQ(game.recorder.count("sound", "splash_on_water.mp3"), 0);
}

TEST_F(Bath, BlackBubblesTakeBackWhatPinkOnesGive)
{
    doLaundry(child);
    decorate(child);
    runTheBath(child);
    washBody(child);
    // The bar starts empty, so the first black bubble shows that it can't fall below 0. After two
    // pink ones, a black one takes it from 20 back to 10.
    const std::pair<const char*, float> pops[] = {
        {"Black_bubblebathn.png", 0},
        {"pink_bubblebathn.png", 10},
        {"pink_bubblebathn.png", 20},
        {"Black_bubblebathn.png", 10},
    };
    for (const auto& [bubble, percent] : pops) {
        popBubble(child, bubble);
        EXPECT_EQ(barPercent(child), percent) << bubble;
    }
}

} // namespace
} // namespace bw::bath
