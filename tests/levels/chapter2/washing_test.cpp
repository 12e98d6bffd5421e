/*
 * Checks the bath in RView2, from the rule for joined pipes to the saved keys and the celebration.
 * Most tests use the shared steps to reach the stage they are about, then move the finger by hand
 * to count strokes, miss a target slightly or tap too soon. Results are read from slot opacities,
 * sprites, the progress bar and the recorder's log, which is cleared where earlier events would
 * get in the way.
 */
#include "engine/progress_bar.h"
#include "levels/chapter2/washing/pipe_rule.h"
#include "levels/chapter2/washing_steps.h"
#include "state/game_state.h"
#include "state/scene_directory.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using namespace washing_steps;

TEST(PipeRule, OnlyTheFirstFourPipesCountAndEachOfThemDoes)
{
    const washing::PipeRotations joined{360, 360, 360, 360, 180, 90, 90, 270, 180, 270, 90, 360};
    for (std::size_t pipe = 0; pipe < joined.size(); ++pipe) {
        for (const float degrees : {90.0F, 180.0F, 270.0F}) {
            washing::PipeRotations turned = joined;
            turned[pipe] = degrees;
            // Turning pipe index 2 must break the join, while turning index 7 must not matter.
            EXPECT_EQ(washing::pipesJoined(turned), pipe >= 4) << "pipe " << pipe + 1 << " at " << degrees;
        }
    }
}

class Washing : public testing::Test {
protected:
    Sprite& sprite(std::string_view image) const { return *game.sprites(image).at(0); }
    float bar() const { return dynamic_cast<ProgressBar&>(sprite("KVD_120621_CMNPBMid.png")).percent(); }
    float slot(std::string_view name) const { return child.skeleton(kPuppy).slotAlpha(name); }
    bool looping(std::string_view file) const { return std::ranges::count(game.recorder.loops(), file) > 0; }

    void scrub(Vec2 finger, int moves)
    {
        // Shifts the finger by one unit back and forth, so that each move differs from the last
        // yet stays on the same spot.
        for (int move = 0; move < moves; ++move)
            game.move(finger + Vec2{move % 2, 0});
    }

    // Returns the earliest match, or -1 if there is none.
    Seconds timeOf(std::string_view kind, std::string_view name) const
    {
        const auto& events = game.recorder.events;
        const auto found =
            std::ranges::find_if(events, [&](const Event& event) { return event.kind == kind && event.name == name; });
        return found == events.end() ? -1 : found->time;
    }

    Harness game{{.scene = "RView2"}};
    Player child{game, Manner::Careful};
};

TEST_F(Washing, TheFirstFinishWritesTheKeysAndASecondLeavesThemAlone)
{
    Settings& settings = engine().settings;
    game.recorder.events.clear();
    batheThePuppy(child);
    // The comparison covers the order too: Level1 is stored before LEVELV.
    EXPECT_EQ(game.recorder.names("store"), (std::vector<std::string>{"Level1", "LEVELV"}));
    EXPECT_TRUE(settings.getBool("Level1"));
    EXPECT_EQ(settings.getInt("LEVELV"), 2);
    // The fixture's own game member hides the global one, hence the qualifier.
    EXPECT_EQ(bw::game.LEVEL_NO, 12);

    child.waitForScene("LoadingScreen");
    engine().scenes.replace(CreateScene("RView2"));
    child.waitForScene("RView2");
    // Leaves just the second bath in the log; the settings still hold the first finish.
    game.recorder.events.clear();
    batheThePuppy(child);
    EXPECT_TRUE(game.recorder.names("store").empty());
}

TEST_F(Washing, TheStoveLightsOnlyAtItsKnobAndBurnsUntilTheCookingIsOver)
{
    constexpr std::string_view kStove = "WQF_250520_V2_StoveSFX.mp3";
    child.followHint();
    child.followHint();
    const Hint knob = child.hint();
    // Far enough beside the knob to miss it.
    child.tap(knob.from + Vec2{100, 0});
    EXPECT_FALSE(looping(kStove));
    child.tap(knob.from);
    for (int ingredient = 0; ingredient < 3; ++ingredient)
        child.followHint();

    child.waitUntil("the bottle's turn", [&] { return child.seesHint(); });
    // With the wait after it, this brackets the end of the cooking between 3.6 and 4.0 s after the
    // bottle's hint appears.
    game.wait(3.6);
    EXPECT_TRUE(looping(kStove));
    game.wait(0.4);
    EXPECT_FALSE(looping(kStove));
    EXPECT_FALSE(child.sees("WQF_250520_V2_StoveA.png"));
}

TEST_F(Washing, TheSoapDropsWhenItsPictureReachesThePanAndTheTeaOnlyWhenTheFingerDoes)
{
    // The finger stops 95 to the right of the target: near enough for the soap, whose picture
    // counts, but not for the tea, which goes by the finger.
    constexpr Vec2 kJustShort{95, 0};
    for (int step = 0; step < 3; ++step)
        child.followHint();
    const auto bringJustShort = [&] {
        const Hint toPan = child.hint();
        game.down(toPan.from);
        game.move(toPan.to + kJustShort);
        game.up(toPan.to + kJustShort);
        game.wait(0.6);
    };

    bringJustShort();
    EXPECT_TRUE(child.sees("WQF_250520_V2_PanSoap.png"));
    // The same move now carries the tea, because the hint has passed on from the soap.
    bringJustShort();
    EXPECT_TRUE(child.sees("WQF_250520_V2_SGreenT.png")) << "the tea is not back on its shelf";
}

TEST_F(Washing, AZoneTakesEighteenStrokesAndKeepsThemWhenTheSpongeIsLetGo)
{
    makeShampoo(child);
    squeezeShampoo(child);
    game.down(child.hint().from);
    scrub(kFace, 17);
    game.up(kFace);
    EXPECT_FALSE(looping("WQF_250520_V2_SoapRub.mp3"));
    // A stroke is worth 0.05: 17 * 0.05 = 0.85 for the bubbles, and what they cover has faded to
    // 0.15.
    EXPECT_NEAR(slot("Face-bubble"), 0.85, 0.001);
    EXPECT_NEAR(slot("drop-2"), 0.15, 0.001);

    game.down(child.hint().from);
    // The first of these five is the eighteenth stroke and completes the face. The other four must
    // add nothing, so the bar stays at 18 * 2.7 = 48.6.
    scrub(kFace, 5);
    EXPECT_EQ(slot("Face-bubble"), 1);
    EXPECT_NEAR(bar(), 18 * 2.7, 0.01);
    EXPECT_EQ(slot("Dirt_6"), 1);
    scrub(kBody, 18);
    // Strokes alone would give 36 * 2.7 = 97.2, so finishing both zones has to fill the bar.
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(slot("Dirt_6"), 0);
}

TEST_F(Washing, APipeIgnoresTapsWhileItTurnsAndComesRoundAgain)
{
    makeShampoo(child);
    squeezeShampoo(child);
    lather(child);
    child.followHint();
    const Vec2 first = child.hint().from;
    game.tap(first);
    game.tap(first);
    game.tap(kTurns[1].pipe);
    game.wait(0.6);
    // The pipe started at 90 and took one of the two taps. The other pipe was tapped while this
    // one turned and stays at 180.
    EXPECT_EQ(sprite("WQF_250520_V2MG_Pipe5.png").rotation(), 180);
    EXPECT_EQ(sprite("WQF_250520_V2MG_Pipe2.png").rotation(), 180);

    // 180 + 3 * 90 = 450, which comes round to 90, the position the table of turns expects.
    turn(child, first, 3);
    EXPECT_EQ(sprite("WQF_250520_V2MG_Pipe5.png").rotation(), 90);
    for (const auto& [pipe, taps] : kTurns) {
        // Checked before each pipe is turned, so it must hold until the last one joins.
        EXPECT_EQ(sprite("WQF_250520_V2MG_Pipe5.png").opacity(), 254);
        turn(child, pipe, taps);
    }
    EXPECT_TRUE(child.sees("WQF_250520_V2MG_TankW2.png"));
}

TEST_F(Washing, TheShowerWorksAtItsSprayAndFinishesOnce)
{
    makeShampoo(child);
    squeezeShampoo(child);
    lather(child);
    joinPipes(child);
    const Vec2 shower = child.hint().from;
    game.recorder.events.clear();
    game.down(shower);
    EXPECT_EQ(game.recorder.names("sound"),
              (std::vector<std::string>{"WQF_250520_V2_ShowerSFX.mp3", "Tap Button.mp3"}));
    // The finger is on the body, but the water lands beside it and the bubbles stay.
    scrub(kBody, 3);
    EXPECT_EQ(slot("BodyBUbble"), 1);

    scrub(kBody - kSpray, 18);
    EXPECT_EQ(slot("BodyBUbble"), 0);
    EXPECT_FALSE(sprite(kDrop).visible());
    // More strokes than the face needs, so the finishing sound would repeat if the extra ones
    // counted.
    scrub(kFace - kSpray, 25);
    EXPECT_EQ(game.recorder.count("sound", "ZoomOut1.mp3"), 1);
    EXPECT_FALSE(looping("WQF_250520_V2_ShowerSFX.mp3"));
    EXPECT_EQ(std::ranges::count_if(game.sprites(kDrop), &Node::visible), 21);
}

TEST_F(Washing, TheCelebrationWaitsOneSecondOnceTheTowelIsBack)
{
    makeShampoo(child);
    squeezeShampoo(child);
    lather(child);
    joinPipes(child);
    rinse(child);
    // The finishing sound also belongs to the rinse, so the log is emptied to make the wipe the
    // first match.
    game.recorder.events.clear();
    dry(child);
    const Seconds lastWipe = timeOf("sound", "ZoomOut1.mp3");
    child.find("UI_Next.png");
    // The towel flies home in 0.5 s.
    EXPECT_NEAR(timeOf("particle", "FullSComp.plist") - lastWipe, 1.5, 0.05);
    EXPECT_NEAR(timeOf("sound", "Level Complete particle.mp3") - lastWipe, 1.5, 0.05);
}

} // namespace
} // namespace bw
