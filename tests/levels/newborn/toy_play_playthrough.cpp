/*
 * Plays the level from start to end the way a child would: the eight toy buttons are tapped in
 * order, the puppy's animation is checked after each tap, the last bubble is popped and Next is
 * pressed. Small lambdas in play() pair each expected animation with a captioned stretch of
 * watching, and kToyPlay hands play() over together with its scene names.
 */
#include "harness/playthrough.h"
#include "levels/newborn/button_list_steps.h"

namespace bw {
namespace {

void popABubble(Player& child)
{
    const Sprite* bubble = child.game.sprites("KVD_20419_VQBubbel.png").back();
    // A bubble grows and rises at once, so the tap waits for full scale and for a height above
    // 520; a popped bubble then shows as scale 0.
    child.waitUntil("the last bubble", [&] { return bubble->scale().x == 1 && bubble->position().y > 520; });
    child.snap("bubbles");
    child.game.tap(child.middleOf(bubble));
    child.expect(bubble->scale().x == 0, "the bubble to pop");
    child.watch(0.2, "pop");
}

void play(Player& child)
{
    const Skeleton& puppy = child.skeleton("KVD_20419_puppy_play");
    const auto seeThat = [&](std::string_view animation, Seconds after, std::string_view caption) {
        child.expect(puppy.animation() == animation, caption);
        child.watch(after, caption);
    };
    const auto choose = [&](int toy, std::string_view animation, Seconds after, std::string_view caption) {
        child.wait(1.5);
        child.tap(toyButton(child, toy));
        seeThat(animation, after, caption);
    };
    // For toys that answer a second time, the ball, the trampoline and the box: this step follows
    // the hint and not a button.
    const auto followUp = [&](std::string_view animation, Seconds after, std::string_view caption) {
        child.followHint();
        seeThat(animation, after, caption);
    };

    child.watch(2.0, "the garden");
    choose(1, "Durm", 1.4, "drumming");
    choose(2, "Ball", 0.5, "the ball");
    followUp("Ball4", 0.4, "a kick");
    child.hint();
    choose(3, "Random_1", 1.8, "dancing to the radio");
    choose(4, "Car", 1.4, "the car");
    choose(5, "Jump_idle", 0.5, "the trampoline");
    followUp("Jump", 0.4, "bouncing");
    choose(6, "Toy_2_2", 0.5, "a box");
    followUp("Toy_2_3", 0.4, "jack-in-the-box");
    choose(7, "Toy_2", 1.4, "the rattle");
    choose(8, "Bubbels2", 0.9, "blowing bubbles");
    child.watch(1.4, "all eight tried");
    popABubble(child);
    child.pressNext();
}

const Playthrough kToyPlay{"View7", "LoadingScreen", play};

} // namespace
} // namespace bw
