/*
 * Turns the party room's steps into gestures and plays them from the caps to the last of six
 * balloons, registered as a run from the party scene to the loading screen. The order is fixed by
 * the room: caps, cake, gifts, opening, balloons. The steps outside the unnamed namespace are
 * shared with the tests.
 */
#include "engine/text.h"
#include "harness/playthrough.h"
#include "levels/nails_party/party_steps.h"

namespace bw::party {
namespace {

void choose(Player& child, const std::string& button)
{
    child.tapOn(button);
    child.watch(1.1, "chosen");
    child.tapOn("TQB_Done_Button.png");
}

/// Taking a box shows its spot, to which the child then carries it.
void placeGift(Player& child, int number)
{
    child.waitUntil("a box", [&] { return child.sees(numbered("Box_Thumb_%d.png", number)); });
    child.wait(1.0);
    const Vec2 box = child.find(numbered("Box_Thumb_%d.png", number));
    // A clumsy child first drops the box 200 above its place, and then waits for it to fly back
    // before taking it again.
    if (child.clumsy()) {
        child.drag(box, box + Vec2{0, 200});
        child.wait(0.6);
    }
    child.press(box);
    const Vec2 spot = child.find(numbered("Gift-Shadow_%d.png", number));
    child.snap("its spot");
    child.slideTo(spot);
    child.lift();
}

void play(Player& child)
{
    designCaps(child, 2);
    decorateCake(child, 4, 3);
    placeGifts(child);
    openGifts(child);
    for (int balloon = 1; balloon <= 6; ++balloon)
        popBalloon(child);
    child.watch(0.6, "happy birthday");
    child.watch(3.0, "hooray");
    child.pressNext();
}

const Playthrough kPartyRoom{"PartyDecoration", "LoadingScreen", play};

} // namespace

void designCaps(Player& child, int design)
{
    child.followHint();
    choose(child, numbered("TQB_D_Button_%d.png", design));
}

void decorateCake(Player& child, int decoration, int flower)
{
    child.followHint();
    choose(child, numbered("TQB_decoration_B_%d.png", decoration));
    choose(child, numbered("Flower_B_%d.png", flower));
}

void placeGifts(Player& child)
{
    // The hand shows the way for the first gift; the other three are placed by their numbers.
    const Hint shown = child.hint();
    child.drag(shown.from, shown.to);
    for (const int number : {2, 3, 4})
        placeGift(child, number);
}

void openGifts(Player& child)
{
    for (int box = 1; box <= 4; ++box)
        child.tap(pointedAt(child));
}

void popBalloon(Player& child)
{
    child.followHint();
    child.watch(0.25, "pop");
}

} // namespace bw::party
