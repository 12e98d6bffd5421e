/*
 * Plays the bath level from start to finish as a child would, by following the hinting hand,
 * dragging, rubbing and tapping. The steps run in a fixed order, because each relies on the screen
 * the one before it left behind. Progress is read back from the bar on screen, which decides when
 * rubbing stops and when enough bubbles have been popped. Waits and captioned watches between
 * actions let the game catch up.
 */
#include "engine/progress_bar.h"
#include "engine/text.h"
#include "harness/playthrough.h"
#include "levels/bath_hair/bath_steps.h"

#include <algorithm>

namespace bw::bath {
namespace {

constexpr std::string_view kDone = "done_buttonbathn.png";
constexpr std::string_view kPinkBubble = "pink_bubblebathn.png";

/// The hopping hand points down, so its fingertip is near its lower edge.
void tapAsHinted(Player& child)
{
    child.hint();
    child.wait(0.4);
    const Rect hand = child.game.boxOf(child.visible("BathView_Tev_Hand_Indication.png"));
    // The box's y is its lower edge, so a hand 100 high at y 200 is tapped at y 210.
    child.tap({hand.centre().x, hand.y + hand.height / 10});
}

/// Rubs all over the spots until the bar is full. Without any, it rubs where the hand goes.
void scrub(Player& child, std::string_view caption, std::vector<Vec2> spots = {})
{
    const Hint shown = child.hint();
    // The hand's target goes in last, so the list is never empty and a call without spots still
    // has somewhere to rub.
    spots.push_back(shown.to);
    // Stops just above 98 instead of waiting for exactly 100.
    child.rub(shown.from, spots, [&] { return barPercent(child) > 98; });
    child.watch(1.3, caption);
}

void washHeadAndPaw(Player& child)
{
    child.followHint();
    child.watch(3.3, "shampoo");
    scrub(child, "head lathered", {{340, 780}, {420, 780}});
    // The rinsing spots are the lathering spots moved up by 150, here from 780 to 930; washBody
    // does the same.
    scrub(child, "head rinsed", {{340, 930}, {420, 930}});
    tapAsHinted(child);
    scrub(child, "paw clean");
}

void play(Player& child)
{
    doLaundry(child);
    decorate(child);
    runTheBath(child);
    washBody(child);
    // One bubble is popped per round and the bar is read afresh each time. The watch inside
    // happens only when a pop leaves the bar at exactly 50.
    while (barPercent(child) < 100) {
        popBubble(child, kPinkBubble);
        if (barPercent(child) == 50)
            child.watch(0.2, "popping bubbles");
    }
    washHeadAndPaw(child);
    tapAsHinted(child);
    scrub(child, "dry");
    scrub(child, "combed");
    child.watch(4.3, "hooray");
    child.pressNext();
}

const Playthrough kBath{"PuppyBathView", "LoadingScreen", play};

} // namespace

// The bar must be on screen, since the first sprite with its image is taken unchecked. The cast to
// a reference throws if that sprite is not a progress bar.
float barPercent(const Player& child)
{
    return dynamic_cast<const ProgressBar&>(*child.game.sprites("KVD_120621_CMNPBMid2.png").front()).percent();
}

void undress(Player& child)
{
    // The hand shows only the hat; the shirt and the socks follow it.
    child.followHint();
    for (const Vec2 cloth : {Vec2{250, 310}, Vec2{250, 150}}) {
        // Watching comes before each drag, so the previous piece has time to land before the next
        // is grabbed.
        child.watch(1.3, "into the basket");
        child.drag(cloth, {631, 234});
    }
}

// The order follows the machine: each tap or drag goes where the hand points at that moment, so a
// skipped or added step would shift all later ones.
void doLaundry(Player& child)
{
    const auto followHints = [&child](int count) {
        for (int drag = 0; drag < count; ++drag)
            child.followHint();
    };

    undress(child);
    tapAsHinted(child); // The machine's button.
    tapAsHinted(child); // Its door.
    followHints(3);
    tapAsHinted(child); // The door again.
    tapAsHinted(child); // The lid.
    child.followHint();
    child.watch(1.2, "powder");
    tapAsHinted(child); // The lid again.
    tapAsHinted(child); // On.
    child.watch(3.0, "washing");
    tapAsHinted(child); // The door.
    followHints(3);
    child.watch(1.6, "washed");
    child.tapOn(kDone);

    followHints(6);
    child.watch(1.8, "on the line");
    // The result is not needed; the lookup checks that the tub button has arrived, as decorate
    // begins by tapping it.
    child.find("Tub_buttonbathn.png");
    child.wait(0.5);
}

void openPanel(Player& child, std::string_view button)
{
    child.tapOn(button);
    // Gives the panel time to open before callers look for the items on it.
    child.wait(1.2);
}

void decorate(Player& child)
{
    openPanel(child, "Tub_buttonbathn.png");
    // The number fills the %d, so 5 gives panel_tub_05bathn.png. Design 1 is tapped last.
    for (const int design : {5, 4, 3, 2, 1}) {
        child.tapOn(numbered("panel_tub_0%dbathn.png", design));
        child.watch(1.2, "a tub");
    }

    openPanel(child, "color_buttonbathn.png");
    child.drag(child.find("color_panel_point.png"), {695, 470});
    child.watch(0.2, "its colour");

    openPanel(child, "sticker_buttonbathn.png");
    child.followHint();
    child.drag(child.find("panel_sticker_01bathn.png"), {250, 250});
    child.drag(child.find("panel_sticker_03bathn.png"), {530, 250});
    child.watch(0.4, "stickers");

    openPanel(child, "Theme_buttonbathn.png");
    for (const int theme : {5, 3, 1, 4, 2}) {
        child.tapOn(numbered("paneltheme%dbathn.png", theme));
        child.watch(2.0, "a theme");
    }
    child.tapOn(kDone);
}

void runTheBath(Player& child)
{
    tapAsHinted(child);
    child.watch(3.0, "filling the tub");
    tapAsHinted(child);
    // Kept for the whole step, because the other toys are dropped on the same target as the hinted
    // one.
    const Hint shown = child.hint();
    child.drag(shown.from, shown.to);
    // The done button serves as proof that the hinted drag really moved a toy.
    child.expect(child.sees(kDone), "the hand starts on a toy");
    for (const int toy : {1, 3, 5})
        child.drag(child.find(numbered("Toy_0%dbathn.png", toy)), shown.to);
    child.watch(0.3, "toys");
    child.tapOn(kDone);
    tapAsHinted(child);
    child.watch(1.3, "splash");
}

void washBody(Player& child)
{
    scrub(child, "lathered", {{310, 740}, {300, 610}, {440, 600}, {450, 740}});
    scrub(child, "rinsed", {{310, 890}, {300, 760}, {440, 750}, {450, 890}});
    tapAsHinted(child);
    child.watch(1.6, "the bubble game");
    child.wait(3.0);
}

// Waits until a bubble with the given image drifts into reach, then taps the first one found.
// Bubbles on screen but at or beyond heights 600 and 950 are passed over.
void popBubble(Player& child, std::string_view image)
{
    const auto inReach = [&child](const Sprite* bubble) {
        return child.game.onScreen(bubble) && bubble->position().y > 600 && bubble->position().y < 950;
    };
    const Sprite* found = nullptr;
    child.waitUntil(
        image,
        [&] {
            const std::vector<Sprite*> bubbles = child.game.sprites(image);
            const auto bubble = std::ranges::find_if(bubbles, inReach);
            // Set anew at each check, so the tap uses a sprite found in the latest look, at the
            // position it has now.
            found = bubble == bubbles.end() ? nullptr : *bubble;
            return found != nullptr;
        },
        60);
    child.game.tap(found->position());
}

} // namespace bw::bath
