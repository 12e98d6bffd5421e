/*
 * Exercises the toolkit's hints, generator and hue sprite in an empty sandbox scene, then reads
 * the results from the recorder, the nodes and the settings. Each test gets a fresh engine and a
 * reset game state. Tests let delays run out with steps().
 */
#include "state/game_state.h"
#include "support/sandbox.h"
#include "toolkit/generator.h"
#include "toolkit/hand_indication.h"
#include "toolkit/sprite_with_hue.h"

#include <numbers>

namespace bw {
namespace {

class Toolkit : public testing::Test, public Sandbox {
protected:
    // Runs after Sandbox has launched its engine, so the reset also covers whatever the launch
    // wrote there.
    Toolkit() { game = {}; }
};

TEST_F(Toolkit, PraiseRotatesAcrossLayersAndCoolsDown)
{
    // Each Hand_Indication is new, so the place in the rotation must be kept outside it, and 22
    // calls must give only 11 voices.
    for (int praise = 0; praise < 11; ++praise) {
        auto* hints = layer().add<Hand_Indication>();
        hints->Appriciation();
        steps(60);
        hints->Appriciation();
    }
    const std::vector<std::string> voices = recorder.names("sound");
    ASSERT_EQ(voices.size(), 11U);
    EXPECT_EQ(voices[9], "excellent.mp3");
    EXPECT_EQ(voices[10], "amazing.mp3");
}

TEST_F(Toolkit, ACountedHintParksItselfAndADelayedBurstWaits)
{
    auto* hints = layer().add<Hand_Indication>();
    hints->OneWayMove({0, 0}, {100, 0}, {.delay = 0.5, .repeat = 1});
    hints->Particle("clean.plist", {0, 0}, 1.0);
    hints->Arrow2Indi(16, {0, 0}, {});
    hints->HideAllRound1(99);
    // Step 59 falls just short of the burst's 1.0 s delay and step 69 is past it; by step 129 the
    // hand has made its one move and is parked.
    steps(59);
    EXPECT_EQ(hints->handA->opacity(), 255);
    EXPECT_EQ(hints->particle->count(), 0U);
    steps(10);
    EXPECT_GT(hints->particle->count(), 0U);
    steps(60);
    EXPECT_EQ(hints->handA->opacity(), 0);
    EXPECT_EQ(hints->handA->position(), Vec2(10000, 10000));
}

TEST_F(Toolkit, TheOperationsThatNoSceneUsesHaveTheirAssets)
{
    Node* parent = &layer();
    Gen.SetJumpInstruction(parent, {0, 0}, 0);
    Gen.SetArrowInstruction(parent, {0, 0}, 7, 0);
    Gen.SetRoundInstruction(parent, {0, 0}, 8, 0);
    Gen.ClearInstruction(parent, 7);
    Sprite* entering = Gen.ENTRY_EFFECT(Gen.DefaultValue(Gen.GetSprite(parent, "UI_Next.png")), 0);
    for (int i = 0; i < 50; ++i)
        Gen.PlayNOSound();
    steps(30);
    // Four were added, and ClearInstruction took number 7 away.
    EXPECT_EQ(parent->children().size(), 3U);
    EXPECT_TRUE(entering->visible() && entering->opacity() == 255 && entering->scale().x == 1);
    EXPECT_TRUE(recorder.names("missing").empty());
}

TEST_F(Toolkit, ANegativeCounterIsResetRatherThanAddedTo)
{
    // Adding would give -3 + 5 = 2, but 0 is expected.
    engine.settings.set("COIN_DATA", -3);
    Gen.setTotalCoin(5);
    EXPECT_EQ(Gen.getTotalCoin(), 0);
    // Adds in spite of its name: 4 + 4 = 8.
    Gen.setBoosterValue(2, 4);
    Gen.setBoosterValue(2, 4);
    EXPECT_EQ(engine.settings.getInt("LEVEL1BOOSTERSTORED2"), 8);
}

TEST_F(Toolkit, TheHueMatrixTurnsAboutTheGreyAxis)
{
    auto* sprite = layer().add<SpriteWithHue>("UI_Next.png");
    // 51 / 255 = 1 / 5, which is why the expected entries are divided by 5.
    sprite->setOpacity(51);
    for (const float angle : {0.0F, 1.0F, std::numbers::pi_v<float>}) {
        sprite->setHue(angle);
        const ColorMatrix matrix = sprite->colorMatrix();
        const float shared = (1 - std::cos(angle)) / 3;
        const float twist = std::sin(angle) / std::sqrt(3.0F);
        // At pi, shared is 2/3 and twist 0, so before that division the diagonal is -1/3 and the
        // rest 2/3; each row still sums to 1, which leaves greys alone.
        for (std::size_t row = 0; row < 3; ++row) {
            EXPECT_NEAR(matrix[row][row], (shared + std::cos(angle)) / 5, 1e-6);
            EXPECT_NEAR(matrix[row][(row + 1) % 3], (shared + twist) / 5, 1e-6);
            EXPECT_NEAR(matrix[row][(row + 2) % 3], (shared - twist) / 5, 1e-6);
        }
    }
}

} // namespace
} // namespace bw
