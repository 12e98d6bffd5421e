/*
 * Plays a visit to the hair salon from the first spray to the Next button, and defines the steps
 * that the salon's tests also use. The steps follow the order of the scene, and each leaves it
 * where the next one starts. Spraying, rinsing and drying go on until the child sees the result,
 * such as fresh stars or no more drops, and not for a set time.
 */
#include "engine/text.h"
#include "harness/playthrough.h"
#include "levels/bath_hair/hair_salon_steps.h"

namespace bw::hair_steps {
namespace {

/// Holds from the next burst of stars on.
Player::Condition starsFly(const Player& child)
{
    const auto bursts = [&child] { return child.game.recorder.count("particle", "toolsParticle_3.plist"); };
    // The count is taken now, so that stars from an earlier spraying don't satisfy the condition.
    // The player is held by reference and has to outlive it.
    return [bursts, before = bursts()] { return bursts() > before; };
}

} // namespace

void growHair(Player& child)
{
    child.rub(child.hint().from, kSprayPath, starsFly(child));
    child.watch(0.7, "grown hair");
}

void openColours(Player& child)
{
    child.followHint();
    child.hint();
}

void colourHair(Player& child, int colour)
{
    child.rub(child.find(numbered("HSthumb_0000_thumb_%d.png", colour)), kSprayPath, starsFly(child));
    child.watch(0.7, "coloured hair");
}

void pressDone(Player& child)
{
    child.tapOn("Done_Button.png");
}

void washHair(Player& child)
{
    child.followHint();
    child.watch(1.1, "shampoo");
    child.followHint();
    child.rubAsHinted([&] { return !child.sees("HSbubble.png"); }, {40, -190});
    child.watch(0.8, "rinsed");
}

void dryHair(Player& child)
{
    constexpr Vec2 kNozzle{-90, -20};
    const Vec2 dryer = child.hint().from;
    std::vector<Vec2> spots;
    // The nozzle has to meet the drop, not the finger: for a drop at {300, 400} the finger goes to
    // {390, 420}. The spots are gathered before any drop disappears.
    for (const Sprite* drop : child.game.sprites("HSdrop.png"))
        spots.push_back(child.middleOf(drop) - kNozzle);
    child.rub(dryer, spots, [&] { return !child.sees("HSdrop.png"); });
    child.watch(0.3, "dry");
}

void curlHair(Player& child)
{
    for (int stroke = 1; stroke <= 4; ++stroke) {
        const Hint shown = child.hint();
        // A clumsy child drags straight to the end. Otherwise the stroke is split up, so that the
        // arrow can be snapped while the finger is still down.
        if (child.clumsy()) {
            child.drag(shown.from, shown.to);
        } else {
            child.press(shown.from);
            child.slideTo(shown.from + Vec2{40, 10});
            child.snap("the arrow");
            child.slideTo(shown.to);
            child.lift();
        }
        child.watch(0.3, "combing");
    }
    child.watch(1.4, "curls");
}

void openHairbands(Player& child)
{
    child.followHint();
    child.watch(2.6, "hairbands");
}

namespace {

void play(Player& child)
{
    growHair(child);
    openColours(child);
    colourHair(child, 2);
    child.tapOn("HSdown_arrow.png");
    child.watch(1.1, "more colours");
    colourHair(child, 4);
    pressDone(child);
    washHair(child);
    dryHair(child);
    curlHair(child);
    openHairbands(child);
    for (const int hairband : {3, 1}) {
        child.tapOn(numbered("HShairband_thumb_0000_hairband%d.png", hairband));
        child.watch(1.4, "a hairband");
    }
    pressDone(child);
    child.watch(1.8, "confetti");
    child.pressNext();
}

const Playthrough kHairSalon{"HairStyleView", "LoadingScreen", play};

} // namespace
} // namespace bw::hair_steps
