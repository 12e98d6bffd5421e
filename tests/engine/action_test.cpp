/*
 * Checks how actions and timers keep time when the engine is advanced by whole steps, sixty to the
 * second. Callbacks add a letter each to one shared story, so a single comparison shows which ran,
 * how often and in what order. Actions and Timers are one fixture under two names, with a node in
 * the sandbox's layer to run on.
 */
#include "engine/sprite.h"
#include "support/sandbox.h"
#include "toolkit/sounds.h"

namespace bw {
namespace {

class Actions : public testing::Test, public Sandbox {
protected:
    Node* node = layer().add<Node>();
    std::string story;

    // In these tests the mark '!' is for a callback that must not run.
    Callback note(char mark)
    {
        return [this, mark] { story += mark; };
    }
};

using Timers = Actions;

TEST_F(Actions, TakeExactlyTheirLength)
{
    // Time left over in a step goes to the next action: 95 waits of 0.03 s are 2.85 s, or 171
    // steps, where rounding each up to two steps would give 190. An action of no length still
    // takes one step when it runs alone.
    const std::pair<Action, int> cases[] = {
        {wait(0.5), 30},
        {wait(0), 1},
        {repeat(95, wait(0.03)), 171},
        {sequence(wait(0.01), wait(0), wait(0.01), wait(0.08)), 6},
        {together(wait(0.2), sequence(wait(0.3), wait(0.2))), 30},
        {sequence(together(wait(0.01), wait(0.025)), wait(0.025)), 3},
        {atSpeed(0.4, wait(0.7)), 105},
        {repeat(0, wait(1)), 1},
        {animate(0.25, {"UI_Next.png", "UI_Done.png"}), 30},
    };
    auto* sprite = layer().add<Sprite>();
    for (const auto& [action, length] : cases) {
        sprite->run(action);
        EXPECT_EQ(stepsUntil([&] { return sprite->runningActions() == 0; }), length);
    }
    EXPECT_EQ(sprite->image(), "UI_Done.png");
}

TEST_F(Actions, EndExactlyOnTheirTargetsWhateverTheEasing)
{
    // Some of these easings overshoot on the way, yet the ends are compared exactly. The longest
    // action, of 0.51 s, is over by the 31st of the 40 steps.
    for (const Easing easing : {linear, backIn, backOut, backInOut, elasticOut, bounceOut, sineOut}) {
        node->setPosition({1552, 49});
        node->run(together(moveBy(0.51, {-900, 0.25}, easing), scaleTo(0.33, {0.7, 0.1}, easing), fadeTo(0.2, 254)));
        steps(40);
        EXPECT_EQ(node->position(), Vec2(652, 49.25));
        EXPECT_EQ(node->scale(), Vec2(0.7, 0.1));
        EXPECT_EQ(node->opacity(), 254);
        node->setScale(1);
    }
}

TEST_F(Actions, EndlessOnesNeverHangAndLeaveEarlierStepsOnTime)
{
    // The wait ends on step 30. From then on the endless callback, which takes no time, runs once
    // a step, on steps 30, 31 and 32.
    node->run(wait(0.5), forever(note('a')), note('!'));
    steps(29);
    EXPECT_EQ(story, "");
    steps(3);
    EXPECT_EQ(story, "aaa");
}

TEST_F(Actions, AnEndedMemberOfAGroupWritesNoMore)
{
    // The scaling ends after six steps while its group runs on for the rest of the second, so a
    // member still written to would undo the 5.
    node->run(together(scaleTo(0.1, 2), wait(1)));
    steps(10);
    node->setScale(5);
    steps(60);
    EXPECT_EQ(node->scale().x, 5);
}

TEST_F(Actions, RelativeMovesAddToEverythingElse)
{
    node->run(moveBy(1, {100, 0}));
    // Each move adds only its own change: 100 + 7 across and 10 + 7 up. The jump's arc of 50 is
    // back to nothing at its end.
    node->run(jumpBy(0.5, {0, 10}, 50));
    steps(20);
    node->setPosition(node->position() + Vec2{7, 7});
    steps(40);
    EXPECT_TRUE(isNear(node->position(), {107, 17}));

    node->run(together(moveTo(0.5, {114, 209}), jumpBy(0.5, {0, 0}, 50), moveBy(0.25, {5, 0})));
    steps(30);
    EXPECT_TRUE(isNear(node->position(), {119, 209}));
}

TEST_F(Actions, AMoveToAPointTakesOverFromOneThatKeepsItsTime)
{
    node->run(moveTo(1, {1000, 0}), note('a'));
    steps(10);
    // The first move has 50 of its 60 steps left and still holds back the callback after it, but
    // it no longer writes the position.
    node->run(moveTo(0.25, {0, 50}));
    EXPECT_EQ(stepsUntil([&] { return !story.empty(); }), 50);
    EXPECT_EQ(node->position(), Vec2(0, 50));
}

TEST_F(Actions, TurnToGoesTheShortWayAndDoesNotNormalise)
{
    struct Case {
        float from, to, end;
    };
    // Whole turns are dropped from the start, and the way is shortened by one turn at most: 730
    // counts as 10 and ends at 20, 10 to 350 turns by -20, and 0 to 720 still turns by 360.
    for (const Case turn : {Case{270, 360, 360}, {10, 350, -10}, {730, 20, 20}, {-350, 0, -360}, {0, 720, 360}}) {
        node->setRotation(turn.from);
        node->run(rotateTo(0.1, turn.to));
        steps(6);
        EXPECT_EQ(node->rotation(), turn.end) << turn.from << " to " << turn.to;
    }
    // A relative turn is not shortened: the last case left 360, and 720 more make 1080.
    node->run(rotateBy(0.1, 720));
    steps(6);
    EXPECT_EQ(node->rotation(), 1080);
}

TEST_F(Actions, ACallbackMayStopItselfRemoveItsNodeOrReplaceTheScene)
{
    node->run(
        note('a'),
        [this] {
            // This stops the very chain that is running it, so the mark after it is never written,
            // while the new action must survive.
            node->stopActions();
            node->run(note('b'));
        },
        note('!'));
    steps(2);
    // Actions run before timers in a step, so the node is removed, and its child with it, before
    // this timer falls due.
    node->add<Node>()->scheduleAfter(0, note('!'));
    node->run(
        note('c'), [this] { node->removeFromParent(); }, note('!'));
    // The chain goes on to 'd' in the step that asks for the new scene, but its wait dies with the
    // old one.
    layer().run([this] { engine.scenes.replace(makeScene<Layer>("second")); }, note('d'), wait(0.1), note('!'));
    steps(30);
    EXPECT_EQ(story, "abcd");
    EXPECT_EQ(Node::liveCount(), 2);
}

TEST_F(Actions, ASoundActionEndsItsSoundHoweverItEnds)
{
    const std::function<void(Node&)> endings[] = {
        [this](Node&) { steps(30); },
        [](Node& holder) { holder.stopActions(); },
        [](Node& holder) { holder.removeFromParent(); },
    };
    for (const auto& ending : endings) {
        Node* holder = layer().add<Node>();
        // The sound lies two levels deep, beside waits that outlast it, so stopping the holder has
        // to reach down through the group and the sequence.
        holder->run(together(sequence(SoundAction::create("cheer.mp3", 0.5), wait(5)), wait(9)));
        steps(1);
        EXPECT_EQ(recorder.sounds.size(), 1U);
        ending(*holder);
        EXPECT_TRUE(recorder.sounds.empty());
    }
}

TEST_F(Timers, EndInTheSameStepAsAChainStartedWithThem)
{
    // The timer is set first, yet the chain's callback comes first, and 0.2 s and 0.3 s must add
    // up to exactly the timer's 0.5 s.
    const auto startBoth = [this] {
        node->scheduleOnce("timer", 0.5, note('t'));
        node->run(wait(0.2), wait(0.3), note('c'));
    };
    const std::function<void()> occasions[] = {startBoth, [&] { node->run(startBoth); },
                                               [&] { node->scheduleAfter(0, startBoth); },
                                               [&] { Engine::post(startBoth); }};
    for (const auto& occasion : occasions) {
        story.clear();
        occasion();
        stepsUntil([&] { return !story.empty(); });
        EXPECT_EQ(story, "ct");
    }
}

TEST_F(Timers, RunOnceFormsReplaceOrStack)
{
    node->scheduleOnce("arm", 0.8, note('!'));
    node->scheduleAfter(1.0, note('a'));
    // The same key replaces the timer of 0.8 s, while the timers without a key stack up beside it.
    node->scheduleOnce("arm", 1.0, [this] {
        story += 'b';
        // Setting the key again from its own callback must outlive the end of the old timer; it
        // fires in the next step.
        node->scheduleOnce("arm", 0, note('d'));
    });
    node->scheduleAfter(1.0, note('c'));
    node->unschedule("absent");
    steps(60);
    EXPECT_EQ(story, "abc");
    steps(1);
    EXPECT_EQ(story, "abcd");
}

TEST_F(Timers, RepeatWithTheirRemainderAndAreNotDoubled)
{
    // A second call under the same key does not add a timer. An interval is one and a half steps,
    // so 40 calls in 60 steps need the remainder carried over; rounding up would give 30.
    node->scheduleEvery("tick", 0.025, note('a'));
    node->scheduleEvery("tick", 0.025, note('a'));
    steps(60);
    EXPECT_EQ(story.size(), 40U);
    node->unschedule("tick");

    story.clear();
    // The delay stands in place of the first interval, so the first call comes at step 90, and the
    // count includes it.
    node->scheduleEvery("counted", 0.2, note('b'), {.delay = 1.5, .count = 3});
    EXPECT_EQ(stepsUntil([&] { return !story.empty(); }), 90);
    // The interval fits into one step many times over, but unscheduling from inside the callback
    // leaves a single 'c'.
    node->scheduleEvery("own", 0.001, [this] {
        story += 'c';
        node->unschedule("own");
    });
    steps(120);
    EXPECT_EQ(story, "bcbb");
}

} // namespace
} // namespace bw
