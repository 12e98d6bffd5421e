/*
 * Checks the rules of the toy scene through what can be seen and heard: the puppy's animation and
 * position, the sprites in view and the sounds and particles that the harness records. The fixture
 * starts the scene, lets two seconds pass and offers choose(), which taps a toy and waits. The
 * tests steer by those waits, since a tap too early or too late meets the scene in another state.
 */
#include "levels/newborn/button_list_steps.h"
#include "state/game_state.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using testing::ElementsAre;

constexpr const char* kMusic = "KVD_31719_UI_BackgroundSound.mp3";

// Numbered from 1, because the value goes to toyButton() as it is.
enum Toy { Drum = 1, Ball, Radio, Car, Trampoline, JackInTheBox, Rattle, Bubbles };

class ToyPlay : public testing::Test {
protected:
    ToyPlay() { child.wait(2.0); }

    void choose(Toy toy, Seconds pause = 2.1)
    {
        child.tap(toyButton(child, toy));
        child.wait(pause);
    }

    int celebrations() const { return harness.recorder.count("particle", "FullSComp.plist"); }

    // The members are built in this order: the player needs the harness, and the puppy is looked
    // up through the player.
    Harness harness{{.scene = "View7"}};
    Player child{harness, Manner::Careful};
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_play");
};

TEST_F(ToyPlay, TheEighthDifferentToyIsCelebratedOnce)
{
    // Eight taps but seven different toys, as Drum comes twice, so a count of taps would celebrate
    // too early here.
    for (const Toy toy : {Bubbles, Drum, Ball, Drum, Radio, Car, Rattle, JackInTheBox})
        choose(toy, 6.1);
    EXPECT_EQ(celebrations(), 0);

    choose(Trampoline, 1.6);
    EXPECT_EQ(celebrations(), 1);
    choose(JackInTheBox, 5.0); // While Next is still sliding in.
    EXPECT_EQ(puppy.animation(), "Toy_2_2");
    EXPECT_EQ(celebrations(), 1);
}

TEST_F(ToyPlay, EachToyPutsTheLastOneAway)
{
    choose(Radio);
    choose(Car, 5.0);
    EXPECT_FALSE(child.sees("KVD_120621_V7Radio.png"));
    EXPECT_EQ(puppy.animation(), "Car");
    EXPECT_THAT(harness.recorder.loops(), ElementsAre(kMusic, "KVD_20419_VQ_trucksound.mp3"));

    // The second tap finds the trampoline already out, and the puppy must still end at the same
    // place.
    choose(Trampoline);
    choose(Trampoline);
    EXPECT_FALSE(child.sees("KVD_120621_V7Car.png"));
    EXPECT_EQ(puppy.position(), Vec2(384, -51));
    // The spot is kept for after the toy is gone: a tap there must no longer move the puppy, which
    // is back 150 units higher, at 99 and not -51.
    const Vec2 spot = child.hint().from;

    choose(Rattle);
    child.tap(spot);
    EXPECT_EQ(puppy.position(), Vec2(384, 99));
    EXPECT_EQ(puppy.animation(), "Toy_2");
    EXPECT_FALSE(child.seesHint());
}

TEST_F(ToyPlay, TheBallIsAtRestWheneverItCanBeKicked)
{
    // No pause, so the loop itself waits for the hand, before the first kick as before the later
    // ones.
    choose(Ball, 0);
    for (int kicks = 1; kicks <= 3; ++kicks) {
        child.waitUntil("the hand", [this] { return child.seesHint(); });
        EXPECT_EQ(puppy.animation(), "Ball3");
        child.followHint();
        EXPECT_EQ(harness.recorder.count("sound", "KVD_20419_VQHit.mp3"), kicks);
    }
}

TEST_F(ToyPlay, ABubblePopsOnceWhenFullGrownAndTheShowIsNotInterrupted)
{
    const Sprite* first = harness.sprites("KVD_20419_VQBubbel.png").at(0);
    choose(Bubbles, 1.2);
    // Taps at 1.2, 1.7 and 2.2 seconds: the first finds the bubble still growing, the second pops
    // it, and the third adds no second pop. The position is read anew each time because the bubble
    // moves.
    for (const int pops : {0, 1, 1}) {
        child.tap(first->position());
        EXPECT_EQ(harness.recorder.count("sound", "KVD_20419_VQBust.mp3"), pops);
        child.wait(0.5);
    }
    // About 2.7 seconds into the show another toy is refused, so the animation stays.
    choose(Rattle, 0.1);
    EXPECT_EQ(puppy.animation(), "Bubbels2");
}

TEST_F(ToyPlay, EachBubbleVanishesAsideAtTheTopOfItsRise)
{
    choose(Bubbles, 10.1);
    for (const Sprite* bubble : harness.sprites("KVD_20419_VQBubbel.png")) {
        EXPECT_EQ(bubble->position(), Vec2(530, 375));
        EXPECT_EQ(bubble->scale().x, 0);
    }
}

class ToyPlayChooser : public ToyPlay, public testing::WithParamInterface<int> {};

TEST_P(ToyPlayChooser, LocksTheToysAndOpensTheChosenGameWithOnlyMusic)
{
    const Sprite* picture = harness.sprites(numbered("KVD_120621_MiniLvl_Btn%d.png", GetParam())).at(0);

    choose(Drum);
    child.tapOn("KVD_120621_MiniGameBtn.png");
    child.wait(0.3);
    child.tap(child.middleOf(picture)); // Still zooming in.
    // With the chooser open, the toys are locked: the puppy goes on with the drum's animation.
    choose(Car);
    ASSERT_EQ(harness.scene(), "View7");
    EXPECT_EQ(puppy.animation(), "Durm2");

    // Set to another value first, so that the 1 expected below proves that opening the game writes
    // it.
    game.RSCENE_NO = 2;
    child.tap(child.middleOf(picture));
    child.waitForScene(numbered("MiniGame%d", GetParam()));
    EXPECT_EQ(game.RSCENE_NO, 1);
    // Started once for this scene and once more for the game that opens.
    EXPECT_EQ(harness.recorder.count("sound", kMusic), 2);
    EXPECT_EQ(harness.recorder.sounds.begin()->first, game.soundID); // Every older sound has stopped.
    EXPECT_EQ(harness.recorder.sounds.at(game.soundID).file, kMusic);
}

INSTANTIATE_TEST_SUITE_P(BothGames, ToyPlayChooser, testing::Values(1, 2));

} // namespace
} // namespace bw
