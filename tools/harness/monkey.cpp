/*
 * Plays one scene with random touches and interruptions, then steers back to the level list. The
 * scene's own playthrough goes first and is cut off by an exception at a drawn time; after that
 * each turn draws one action until the game's clock ends the loop. The draws share one generator,
 * so adding or reordering one changes the rest of a seed's run.
 */
#include "harness/monkey.h"

#include "harness/playthrough.h"

namespace bw {
namespace {

constexpr Seconds kStep = 1.0 / kStepsPerSecond;
constexpr Seconds kRompLength = 90;
constexpr Seconds kTimeInOtherScenes = 4;

struct Enough {};

} // namespace

Seconds Monkey::romp()
{
    const std::string scene = game_.scene();
    letCarefulChildStart();

    const Seconds end = game_.time() + kRompLength;
    Seconds lastThere = game_.time();
    Seconds spent = 0;
    // Each return to the scene renews the four seconds, so a short visit to a popup does not end
    // the romp.
    while (game_.time() < std::min(end, lastThere + kTimeInOtherScenes)) {
        const Seconds before = game_.time();
        doSomething();
        if (game_.scene() == scene) {
            lastThere = game_.time();
            spent += lastThere - before;
        }
    }
    findLevelList();
    expectNothingAmiss(child_);
    return spent;
}

void Monkey::letCarefulChildStart()
{
    // The inner draw gives 0 to 6, so the bound runs from 4 to 256 and the hand-over falls between
    // 0 and 255 whole seconds, with early ones favoured.
    const Seconds handOver = below(1 << (2 + below(7)));
    game_.stepper = [&](Engine& engine) {
        engine.step();
        if (engine.time() >= handOver)
            throw Enough{};
    };
    try {
        Playthrough::of(game_.scene()).play(child_);
    } catch (const Enough&) {
        // Time is already past the hand-over, so the stepper would throw again at the next step.
        // It has to go before the finger, perhaps still down, is lifted.
        game_.stepper = nullptr;
        game_.up(somewhere());
    }
    game_.stepper = nullptr;
}

void Monkey::doSomething()
{
    // One draw decides by bands: 15 in 100 tap anywhere, 40 tap on something, 13 wait, 3
    // interrupt, and the other 29 drag. From 88 up the drag ends in a scribble.
    const int whim = below(100);
    if (whim < 15)
        return game_.tap(somewhere());
    if (whim < 55)
        return game_.tap(onSomething());
    if (whim < 68)
        return game_.wait(kStep * (1 + below(90)));
    if (whim < 71)
        return interrupt();

    child_.press(onSomething());
    const Vec2 goal = onSomething();
    child_.slideTo(goal);
    if (whim >= 88)
        scribble(goal);
    // The finger is still down here, so the game meets the interruption in the middle of a touch.
    if (below(12) == 0)
        interrupt();
    child_.lift();
}

void Monkey::scribble(Vec2 around)
{
    for (int strokes = below(40); strokes > 0; --strokes)
        child_.slideTo(around + Vec2{below(160) - 80, below(160) - 80});
}

void Monkey::interrupt()
{
    switch (below(4)) {
    case 0:
        game_.background();
        return game_.foreground();
    case 1:
        return game_.reward(static_cast<RewardEvent>(below(3)));
    default:
        // On the home screen the back key would end the game, and the romp with it.
        for (int presses = 1 + below(2); presses > 0 && game_.scene() != "MainScreen"; --presses)
            game_.back();
    }
}

void Monkey::findLevelList()
{
    constexpr std::array kWaysOut{"KVD_120621_Ad_PopupYesBtn.png", "UI_Level.png", "KVD_120621_MSPlayBtn.png"};
    for (int tries = 0; game_.scene() != "NewLevelScreen" || engine().scenes.changing(); ++tries) {
        // Each try waits at least half a second, so this gives up after no less than 30 seconds of
        // game time.
        child_.expect(tries < 60, "to get to the level list");
        if (game_.scene() == "PopupLevelScreen")
            game_.tap({384, 500 + below(200)});
        for (const char* image : kWaysOut)
            if (const Sprite* button = child_.visible(image))
                game_.tap(child_.middleOf(button));
        // Some popups of a level leave the top bar dead, and only the back key reaches the quit popup.
        if (tries % 4 == 3 && game_.scene() != "MainScreen" && game_.scene() != "NewLevelScreen")
            game_.back();
        game_.wait(0.5);
    }
}

Vec2 Monkey::somewhere()
{
    return {below(768), below(1280) - 125};
}

/// Mostly what the hand points at, or whatever else catches the eye; seldom the way out.
Vec2 Monkey::onSomething()
{
    std::vector<Vec2> places;
    for (const Node* node : game_.nodes()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || !game_.onScreen(sprite))
            continue;
        const Vec2 place = game_.layer().convertFrom(sprite->parent(), sprite->position());
        if (sprite->image().ends_with("Indication.png") && below(3) == 0)
            return place;
        if (place.y < 1040 || below(8) == 0)
            places.push_back(place);
    }
    return places.empty() ? somewhere() : places[below(static_cast<int>(places.size()))];
}

int Monkey::below(int bound)
{
    // Both ends are inclusive, so below(6) gives 0 to 5. The bound must be at least 1, which is
    // why an empty list of places never gets here.
    return std::uniform_int_distribution(0, bound - 1)(chance_);
}

} // namespace bw
