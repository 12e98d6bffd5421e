/*
 * Checks the tools of newborn care: how far the stethoscope follows a finger, how many dabs of
 * cream are needed, and what the towel does when let go. Tests reach the later tools by going
 * through the earlier ones, as each is offered only in its turn. Results are read from the puppy's
 * slots and from the sounds recorded.
 */
#include "engine/label.h"
#include "levels/newborn/common/clinic_props.h"
#include "levels/newborn/newborn_care_steps.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using newborn_care::kTubeNozzle;

class NewbornCare : public testing::Test {
protected:
    std::vector<float> cream() const
    {
        return {puppy.slotAlpha("OP_1"), puppy.slotAlpha("OP_2"), puppy.slotAlpha("OP_3")};
    }

    /// Comes in from the side, so as to pass no other spot, and lets go.
    void dabHintedSpot()
    {
        const Hint hint = child.hint();
        child.press(hint.from);
        child.slideTo({300, hint.from.y});
        child.slideTo({300, hint.to.y});
        // The nozzle sits at {-110, 3} from the finger, so the finger has to stop 110 to the right
        // of the spot and 3 below it.
        child.slideTo(hint.to - kTubeNozzle);
        child.lift();
    }

    // The order matters: the child is built from the game, and the puppy is looked up through the
    // child.
    Harness game{{.scene = "View5"}};
    Player child{game, Manner::Careful};
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_Med");
};

TEST_F(NewbornCare, TheStethoscopeStopsShortOfTheTopWhileItsHeadFollowsTheFinger)
{
    const Hint hint = child.hint();
    const Sprite* stethoscope = game.sprites("KVD_120621_V2UTool1.png").at(0);
    child.press(hint.from);
    child.slideTo({300, 1100});
    // Only the height is held back; sideways the stethoscope is still under the finger.
    EXPECT_EQ(stethoscope->position(), Vec2(300, 985));
    // Held back or not, it listens wherever the finger brings its head.
    child.slideTo(hint.to - Stethoscope::kTip);
    child.lift();
    child.wait(0.6);
    EXPECT_EQ(stethoscope->position(), Vec2(601, 358));
}

TEST_F(NewbornCare, AfterTheReadingTheCreamTakesExactlyThreeSpots)
{
    newborn_care::examine(child);
    const Sprite* thermometer = game.sprites("KVD_120621_V5UTool2.png").at(0);
    EXPECT_EQ(dynamic_cast<const Label&>(*thermometer->children().at(0)).text(), "95");

    dabHintedSpot();
    EXPECT_THAT(cream(), testing::ElementsAre(1, 0, 0));
    dabHintedSpot();
    child.wait(2);
    EXPECT_THAT(cream(), testing::ElementsAre(1, 1, 0));
    dabHintedSpot();
    child.wait(2);
    // The third dab completes the cream, after which it fades together with the rash.
    EXPECT_THAT(cream(), testing::Each(0));
    EXPECT_EQ(puppy.slotAlpha("Res_3"), 0);
    EXPECT_EQ(game.recorder.count("sound", "KVD_120621_V2TubeCreamSFX.mp3"), 3);
    EXPECT_TRUE(child.sees("KVD_120621_V5PTool5.png"));
}

TEST_F(NewbornCare, LettingGoOfTheTowelSilencesItAndKeepsWhatWasWiped)
{
    const auto rubbingHeard = testing::Contains("KVD_120621_V1TowelRub.mp3");
    newborn_care::examine(child);
    for (int spot = 0; spot < 3; ++spot)
        dabHintedSpot();

    const Hint hint = child.hint();
    // Leaves the finger down, so the caller decides when to let go. Alternating between two
    // neighbouring points makes each move a real change of position.
    const auto wipe = [&](int moves) {
        game.down(hint.from);
        for (int move = 0; move < moves; ++move)
            game.move(hint.to + Vec2{move % 2, 0});
    };
    wipe(40);
    EXPECT_THAT(game.recorder.loops(), rubbingHeard);
    game.up(hint.to);
    EXPECT_THAT(game.recorder.loops(), testing::Not(rubbingHeard));

    child.wait(1);
    wipe(50);
    EXPECT_THAT(game.recorder.loops(), rubbingHeard);
    // The 40 moves from before the pause still count: 90 in all leave 0.1, and the next one clears
    // it and stops the sound with the finger still down.
    EXPECT_NEAR(puppy.slotAlpha("N_r"), 0.1, 0.001);
    game.move(hint.to);
    EXPECT_EQ(puppy.slotAlpha("N_r"), 0);
    EXPECT_THAT(game.recorder.loops(), testing::Not(rubbingHeard));
}

} // namespace
} // namespace bw
