// Nodes, the scene stack, touches and widgets.
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "platform/pacer.h"
#include "support/sandbox.h"

#include <limits>

namespace bw {
namespace {

/// Writes down what it hears.
class Listener : public Layer {
public:
    Listener(std::string& story, char name, TouchReply reply) : story_(story), name_(name), reply_(reply) {}

    TouchReply onTouchBegan(const Touch&) override
    {
        // Each event is written as the listener's name and a sign: v for down, > for a move and ^
        // for up.
        story_ += {name_, 'v'};
        return reply_;
    }
    void onTouchMoved(const Touch& touch) override
    {
        story_ += {name_, '>'};
        latest = touch;
    }
    void onTouchEnded(const Touch&) override { story_ += {name_, '^'}; }

    // Set by moves alone, so it keeps the last one after the finger is up.
    Touch latest;

private:
    std::string& story_;
    char name_;
    TouchReply reply_;
};

class Nodes : public testing::Test, public Sandbox {
protected:
    void drag(Vec2 from, Vec2 to)
    {
        // Input is handed out by the engine's steps, so each of the ten moves has a step of its
        // own, and one more delivers the lift. A drag takes eleven steps in all.
        engine.input.fingerDown(from);
        for (int step = 1; step <= 10; ++step) {
            steps(1);
            engine.input.fingerMoved(from + (to - from) * (static_cast<float>(step) / 10));
        }
        engine.input.fingerUp(to);
        steps(1);
    }

    std::string story;
};

using Scenes = Nodes;
using Touches = Nodes;

TEST_F(Nodes, ABoxIsTheHullAfterAnchorScaleAndClockwiseRotation)
{
    Node* hand = layer().add<Node>();
    hand->setSize({40, 150});
    // The anchor is 15 above the lower edge, so at scale 2 the node reaches 30 below and 270 above
    // it. A clockwise quarter turn lays that along x, from 70 to 370, and the width gives y from
    // 160 to 240.
    hand->setAnchor({0.5, 0.1});
    hand->setPosition({100, 200});
    hand->setScale(2);
    hand->setRotation(90);
    EXPECT_TRUE(isNear(hand->box().low(), {70, 160}));
    EXPECT_TRUE(isNear(hand->box().high(), {370, 240}));

    // A scale of nothing cannot be undone to find a local point, so the node contains none. Its
    // box is still the point (100, 200), which meets a box whose edge it touches.
    hand->setScale(0);
    EXPECT_FALSE(hand->contains({100, 200}));
    EXPECT_FALSE(hand->localBox().contains(hand->fromWorld({100, 200})));
    EXPECT_TRUE(hand->box().meets({100, 150, 10, 50}));
}

TEST_F(Nodes, ASqueezedLayerShowsTheTallScreen)
{
    // Squeezed about the middle, 512 high, world 0 is 512 - 512 / 0.8 = -128.
    layer().setScaleY(0.8);
    EXPECT_TRUE(isNear(layer().fromWorld({0, 0}), {0, -128}));
    layer().setAnchor({0.5, 0});
    // The position places the layer's corner whatever the anchor is, since x stays 0. The heights
    // are now -100 / 0.8 = -125 and 924 / 0.8 = 1155.
    layer().setPosition({0, 100});
    EXPECT_TRUE(isNear(layer().fromWorld({0, 0}), {0, -125}));
    EXPECT_TRUE(isNear(layer().fromWorld({768, 1024}), {768, 1155}));
}

TEST_F(Nodes, APictureByFileTakesItsSizeAndByTextureKeepsIt)
{
    auto* sprite = layer().add<Sprite>();
    sprite->setImage("CloseNormal.png");
    sprite->setTexture("BlackBg.png");
    EXPECT_EQ(sprite->size(), (Size{48, 48}));
    sprite->setImage("BlackBg.png");
    EXPECT_EQ(sprite->size(), (Size{768, 1440}));

    // A weak pointer watches the texture without keeping it alive, so only the sprite's hold
    // counts.
    const std::weak_ptr<Texture> texture = sprite->texture();
    engine.assets.dropUnused();
    EXPECT_FALSE(texture.expired());
    engine.scenes.replace(makeScene<Layer>("second"));
    steps(1);
    EXPECT_TRUE(texture.expired());
}

TEST_F(Scenes, ACoveredSceneIsFrozenAndFurtherChangesAreRefused)
{
    layer().run(wait(0.5), [this] { story += 'a'; });
    layer().scheduleAfter(0.5, [this] { story += 't'; });
    EXPECT_TRUE(engine.scenes.push(makeScene<Layer>("popup")));
    // A change waits for the next step, and until then a second one is refused.
    EXPECT_FALSE(engine.scenes.push(makeScene<Layer>("another")));
    steps(100);
    EXPECT_TRUE(engine.scenes.pop());
    EXPECT_FALSE(engine.scenes.pop());
    steps(1);
    // The popup is gone by now, and the last scene cannot be popped.
    EXPECT_FALSE(engine.scenes.pop());
    EXPECT_EQ(engine.scenes.top()->name(), "first");
    // Of the thirty steps to wait, just one has passed in the 101 above.
    EXPECT_EQ(stepsUntil([&] { return !story.empty(); }), 29);
    EXPECT_EQ(story, "at");
}

TEST_F(Scenes, AFadeIsDeafButTheNewSceneRuns)
{
    const ScenePtr next = makeScene<Layer>("second");
    next->layer().add<Listener>(story, 'a', TouchReply::Swallow);
    next->layer().run(wait(0.25), [this] { story += '*'; });
    engine.scenes.replace(next, 1.0);
    steps(1);
    // The fade is a change under way, so the stack refuses another.
    EXPECT_FALSE(engine.scenes.push(makeScene<Layer>("popup")));
    drag({5, 5}, {50, 50});
    // One step, the drag's eleven and these 49 make 61, one more than the sixty of the fade.
    EXPECT_EQ(stepsUntil([&] { return !engine.scenes.changing(); }), 49);
    drag({5, 5}, {5, 5});
    EXPECT_EQ(story, "*ava^");
}

TEST_F(Touches, GoFromTheTopDownUntilSwallowed)
{
    layer().add<Listener>(story, 'a', TouchReply::Claim);
    layer().add<Listener>(story, 'b', TouchReply::Claim)->setZ(1);
    // Children come before their parent, so d hears the touch before c. As c swallows it, a hears
    // nothing, and d, which ignored it, is not told of its end.
    layer().add<Listener>(story, 'c', TouchReply::Swallow)->add<Listener>(story, 'd', TouchReply::Ignore);
    drag({5, 5}, {5, 5});
    EXPECT_EQ(story, "bvdvcvb^c^");
}

TEST_F(Touches, OneFingerMakesAtMostOneMoveAStep)
{
    auto* listener = layer().add<Listener>(story, 'a', TouchReply::Swallow);
    Input& input = engine.input;
    // This finger comes down outside the screen and is not heard at all.
    input.fingerDown({-1, 5});
    input.fingerUp({-1, 5});
    input.fingerDown({5, 5}, 1);
    // A move to the same point is no move.
    input.fingerMoved({5, 5}, 1);
    input.fingerDown({9, 9}, 2);
    steps(1);
    // Both moves fall into one step and are heard as one, from (5, 5) to (7, 7). The second finger
    // is ignored while the first is down.
    input.fingerMoved({6, 6}, 1);
    input.fingerMoved({7, 7}, 1);
    input.fingerMoved({99, 99}, 2);
    input.fingerUp({99, 99}, 2);
    steps(5);
    EXPECT_EQ(listener->latest.previous, TouchPoint(5, 5));
    EXPECT_EQ(listener->latest.location, TouchPoint(7, 7));

    // A popup must not leave the tool hanging in the level beneath it.
    engine.scenes.push(makeScene<Layer>("popup"));
    steps(1);
    EXPECT_EQ(story, "ava>a^");
}

TEST_F(Touches, AListScrollsClipsAndCancelsTaps)
{
    layer().setScaleY(0.8);
    layer().add<Listener>(story, 'a', TouchReply::Claim);
    auto* list = layer().add<ScrollView>(ScrollView::Axis::Vertical, Size{200, 400}, Size{200, 1000});
    list->setPosition({0, 300});
    list->setBouncing(true);
    int taps = 0;
    // The list starts at its top, so content height 800 is seen at 500 in the layer, and 500 falls
    // at 200, below the list's lower edge of 300.
    for (const int y : {800, 500})
        list->content()->add<Button>("UI_Next.png", [&](Button&) { ++taps; })->setPosition({100, y});
    const Vec2 shown = layer().toWorld({100, 500});
    const Vec2 clipped = layer().toWorld({100, 200});

    // Eight units are still a tap. The touch on the clipped button goes past the list to the
    // listener.
    drag(shown, shown + Vec2{0, 8});
    drag(clipped, clipped);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(story, "ava^");

    // Dragging down from the start pulls the list past its end, and it springs back.
    drag(shown, shown - Vec2{0, 100});
    EXPECT_LT(list->percent(), 0);
    steps(90);
    EXPECT_EQ(list->percent(), 0);
    drag(shown, shown + Vec2{0, 100});
    // The list must run on after the finger has left it.
    const float atRelease = list->percent();
    steps(90);
    EXPECT_GT(list->percent(), atRelease + 10);

    list->scrollTo(ScrollView::End::Start, 2.0);
    // A disabled list still finishes its own scrolling but lets touches through to the listener.
    list->setEnabled(false);
    steps(120);
    EXPECT_EQ(list->percent(), 0);
    drag(shown, shown);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(story, "ava^ava^");
}

TEST(Pacer, KeepsSixtyStepsASecondAndDropsAStall)
{
    using namespace std::chrono_literals;
    for (const auto frame : {6944us, 16667us, 33333us}) {
        Pacer pacer;
        const Pacer::Clock::time_point start = pacer.nextStep();
        int steps = 0;
        for (auto now = start; now < start + 10s; now += frame)
            steps += pacer.stepsDue(now);
        EXPECT_NEAR(steps, 600, 1);
        // After a minute's stall at most five steps are made up, and the rest are dropped and not
        // owed: 17 ms later just one is due.
        EXPECT_LE(pacer.stepsDue(start + 70s), 5);
        EXPECT_EQ(pacer.stepsDue(start + 70s + 17ms), 1);
    }
}

TEST(Pacer, StartsAfreshWhenTheClockStepsBackOrLeaps)
{
    using Clock = Pacer::Clock;
    using Limits = std::numeric_limits<Clock::rep>;
    // A host's clock counts round its end, so the frames are counted round it too.
    const auto at = [](Clock::rep start, std::uint64_t later) {
        // The sum is made in unsigned numbers, which wrap round, since signed overflow is
        // undefined.
        return Clock::time_point(Clock::duration(static_cast<Clock::rep>(static_cast<std::uint64_t>(start) + later)));
    };
    constexpr std::uint64_t kFrame = 16'666'667;
    constexpr Clock::rep kSecond = 1'000'000'000;
    const struct {
        Clock::rep start;
        Clock::rep jump;
    } cases[] = {
        {0, -10 * kSecond},
        {100 * kSecond, 100 * kSecond - 1},
        {0, Limits::max()},
        {Limits::min(), Limits::max()},
        {Limits::max(), Limits::min()},
        {0, 7200 * kSecond},
        {Limits::max() - kSecond / 2, Limits::min() + kSecond / 2 - 1}, // Past the end, and no jump.
    };
    // In the last case the jump lands, counted round the end, exactly a second after the start,
    // where the next frame would fall anyway.
    for (const auto& [start, jump] : cases) {
        Pacer pacer(at(start, 0));
        int steps = 0;
        for (std::uint64_t frame = 0; frame < 60; ++frame)
            steps += pacer.stepsDue(at(start, frame * kFrame));
        EXPECT_NEAR(steps, 60, 1) << start;
        steps = 0;
        // The frames after the jump must again give one step each, with no burst and no pause.
        for (std::uint64_t frame = 0; frame < 60; ++frame)
            steps += pacer.stepsDue(at(jump, frame * kFrame));
        EXPECT_NEAR(steps, 60, 1) << start << " to " << jump;
    }
}

} // namespace
} // namespace bw
