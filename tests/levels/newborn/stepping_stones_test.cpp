/*
 * Checks the river game, first its board alone and then the running scene: jumps, scores, and each
 * way to win or fail. Tests hop along the bones, which mark the safe way, and leave it on purpose
 * by tapping the other side. Jumps, blasts and breaking stones are counted by their sounds, and
 * the scores are read from the labels on screen. Waits are tuned to the length of a hop, since a
 * tap in the air is ignored.
 */
#include "levels/newborn/mini_game_steps.h"
#include "levels/newborn/stepping_stones/board.h"

#include "engine/label.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using namespace mini_games;
using namespace stepping_stones;
using testing::ElementsAre;

TEST(SteppingStoneBoard, HasOneSafeWayWithABoneOnEveryStone)
{
    std::string way; // Cracked stones are in lower case.
    // Climbs row by row, taking the side with the bone, and stops below the goal.
    for (int stone = kStartStone; !isGoal(stoneAbove(stone, Column::Left));) {
        const bool left = marksOf(stoneAbove(stone, Column::Left)).bone;
        const Marks other = marksOf(stoneAbove(stone, left ? Column::Right : Column::Left));
        stone = stoneAbove(stone, left ? Column::Left : Column::Right);
        const Marks safe = marksOf(stone);
        EXPECT_TRUE(safe.bone && !safe.bomb && !safe.gap) << stone;
        // The stone beside the way has either a bomb or a gap, never both and never neither.
        EXPECT_TRUE(other.bomb != other.gap && !other.bone) << stone;
        // Adds one letter a row: a cracked stone on the left gives "l", a sound one on the right
        // gives "R".
        way += (safe.cracked ? "lr" : "LR")[left ? 0 : 1];
    }
    EXPECT_EQ(way, "lRlrLlrLRRRLRLRRLRLRRrLRLRlRlrRRl");
}

class SteppingStones : public testing::Test {
protected:
    SteppingStones() { child.wait(0.5); }

    // Waits out each hop, so the next tap is taken and the last bone is counted on return.
    void gather(int bones)
    {
        for (int bone = 0; bone < bones; ++bone) {
            hopToNextBone(child);
            child.wait(kHop);
        }
    }

    /// The points and the bones, for each display in sight.
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> texts;
        // Once a popup is open it shows the score too, and the list then has four entries instead
        // of two.
        for (const Node* node : harness.nodes())
            if (const auto* label = dynamic_cast<const Label*>(node); label && harness.onScreen(label))
                texts.push_back(label->text());
        return texts;
    }

    int heard(std::string_view file) const { return harness.recorder.count("sound", file); }
    int jumps() const { return heard("KVD_31719_MNjump.mp3"); }

    Harness harness{{.scene = "MiniGame1"}};
    Player child{harness, Manner::Careful};
};

TEST_F(SteppingStones, TapsInTheMiddleOrInTheAirDoNothing)
{
    harness.tap(kBetweenTheStones);
    EXPECT_EQ(jumps(), 0);
    harness.tap({383, 600});
    // Shorter than the 0.55 seconds of a hop, so the next tap still falls in the air.
    child.wait(0.48);
    harness.tap(kRight);
    child.wait(0.1);
    EXPECT_EQ(jumps(), 1);
    EXPECT_THAT(numbers(), ElementsAre("05", "01"));
}

TEST_F(SteppingStones, APerfectGameWinsWithEveryBone)
{
    gather(33);
    harness.tap(kLeft);
    child.wait(2.0);
    harness.tap(kLeft);
    // The 33 bones and the final hop make 34; the tap after the win adds none. At five points a
    // bone the score is 165.
    EXPECT_EQ(jumps(), 34);
    EXPECT_TRUE(child.sees(kWinText));
    EXPECT_FALSE(child.sees(kFailText));
    EXPECT_THAT(numbers(), ElementsAre("165", "33", "165", "33"));
    EXPECT_EQ(harness.recorder.count("particle", "FullSComp.plist"), 1);
}

TEST_F(SteppingStones, AJumpJustBeforeTheBlastNeitherScoresNorWins)
{
    struct Escape {
        int bones = 0;
        Vec2 bomb{};
        Vec2 away{}; ///< Onto a bone, or from stone 68 onto the last row.
    };
    // The second case runs in the game restarted by the first, which is why its jumps are compared
    // with a fresh count and not with a fixed number.
    for (const Escape& escape : {Escape{1, kLeft, kLeft}, Escape{32, kRight, kRight}}) {
        gather(escape.bones);
        const std::vector<std::string> before = numbers();
        harness.tap(escape.bomb);
        child.wait(kHop);
        const int jumpsBefore = jumps();
        harness.tap(escape.away);
        // The jump itself has to be accepted, or the unchanged score below would prove nothing.
        ASSERT_EQ(jumps(), jumpsBefore + 1);

        child.wait(3.0);
        EXPECT_TRUE(child.sees(kFailText));
        EXPECT_FALSE(child.sees(kWinText));
        EXPECT_THAT(numbers(), ElementsAre(before[0], before[1], before[0], before[1]));
        child.tapOn(kReplayButton);
        child.waitForScene("MiniGame1");
        child.wait(0.5);
        EXPECT_THAT(numbers(), ElementsAre("00", "00"));
    }
}

TEST_F(SteppingStones, APopupTakesNoTapWhileItZoomsIn)
{
    harness.tap(kRight);
    // The fall opens the popup after about half a second, so by now it is visible but still
    // growing.
    child.wait(0.8);
    harness.tap(child.middleOf(child.visible(kNextButton)));
    EXPECT_FALSE(engine().scenes.changing());
}

struct Mishap {
    const char* name = "";
    int bonesBefore = 0;
    Vec2 tap{};
    Seconds popupAfter = 0;
    int blasts = 0;
    int breaks = 0;

    // The suite below names its tests by what this prints, so names must be unique and made of
    // letters, digits or underscores.
    friend std::ostream& operator<<(std::ostream& out, const Mishap& mishap) { return out << mishap.name; }
};

class SteppingStonesMishap : public SteppingStones, public testing::WithParamInterface<Mishap> {};

TEST_P(SteppingStonesMishap, OpensTheFailPopupOnceAndNextLeadsBackToTheToys)
{
    const Mishap& mishap = GetParam();
    gather(mishap.bonesBefore);
    harness.tap(mishap.tap);
    // Together with the wait after the first check this allows the popup a tenth of a second
    // either way.
    child.wait(mishap.popupAfter - 0.1);
    EXPECT_FALSE(child.sees(kFailText));
    child.wait(0.2);
    EXPECT_TRUE(child.sees(kFailText));

    child.wait(2.0);
    harness.tap(kLeft);
    // The fatal jump counts as one, and the tap made under the popup must not add another.
    EXPECT_EQ(jumps(), mishap.bonesBefore + 1);
    EXPECT_EQ(heard("KVD_31719_MNBlast.mp3"), mishap.blasts);
    EXPECT_EQ(heard("KVD_31719_MNTtleBreck.mp3"), mishap.breaks);
    EXPECT_EQ(heard("ZoomIn2.mp3"), 1);
    child.tapOn(kNextButton);
    child.waitForScene("View7");
}

// The taps follow from the way, which begins "lR". The first stone on the right is a gap; the left
// one is safe but cracked and breaks under a child who stays. After one bone the left side has a
// bomb, and after eleven, where the way turns left, the right side has one on a cracked stone.
constexpr Mishap kMishaps[] = {
    {.name = "Gap", .tap = kRight, .popupAfter = 0.5},
    {.name = "Lingering", .tap = kLeft, .popupAfter = 1.5, .breaks = 1},
    {.name = "Bomb", .bonesBefore = 1, .tap = kLeft, .popupAfter = 1.35, .blasts = 1},
    {.name = "CrackedBomb", .bonesBefore = 11, .tap = kRight, .popupAfter = 1.35, .blasts = 1, .breaks = 1},
};

INSTANTIATE_TEST_SUITE_P(EachWayToFail, SteppingStonesMishap, testing::ValuesIn(kMishaps),
                         testing::PrintToStringParamName());

} // namespace
} // namespace bw
