/*
 * Plays PartyView through to PartyDecoration: eyes, face spa, beard, lather and hair, in that
 * order. The steps outside the unnamed namespace can be called from elsewhere, and play strings
 * them together. They take their starting points from where the game is pointing and mostly go on
 * until a slot or sprite shows that the stage is done, so each needs the stages before it
 * finished.
 */
#include "engine/text.h"
#include "harness/playthrough.h"
#include "levels/nails_party/party_steps.h"

namespace bw::party {
namespace {

constexpr Vec2 kFace{376, 653};

void choose(Player& child, const std::string& button)
{
    // The place is looked up before the wait, and the tap then goes there without searching again.
    const Vec2 place = child.find(button);
    child.watch(1.2, "five choices");
    child.tap(place);
    child.watch(1.8, "brushing");
    child.watch(1.3, "made up");
    child.tapOn("TQB_Done_Button.png");
}

/// Where the finger goes to bring a tool's tip along the beard.
std::vector<Vec2> alongBeard(const Player& child, Vec2 tip)
{
    std::vector<Vec2> places;
    // Subtracting the tip turns a spot into a finger position: for the tip {43, 78}, a spot at
    // {300, 500} is reached with the finger at {257, 422}.
    for (const Sprite* spot : child.game.sprites("TQB_From1.png"))
        places.push_back(spot->position() - tip);
    return places;
}

/// Rubs until the towel has left the finger.
void wipe(Player& child, Vec2 place)
{
    child.rub(pointedAt(child), {place - Vec2{0, 100}}, [&] { return !child.sees("TQB_Towel_Use.png"); });
    child.watch(0.4, "wiped clean");
}

void laySlice(Player& child)
{
    const Vec2 thumb = pointedAt(child);
    child.press(thumb);
    // Asked for again after the press, because the game now points to where the slice belongs.
    child.slideTo(pointedAt(child));
    child.lift();
}

void strokeUntil(Player& child, const Skeleton& dog, std::string_view style)
{
    constexpr Vec2 kTip{-200, 0};
    // Looks at the slot before each stroke, so a finished style takes none, and a fourth stroke
    // fails the run.
    for (int strokes = 0; dog.slotAlpha(style) == 0; ++strokes) {
        child.expect(strokes < 3, "three strokes to be enough");
        child.press(pointedAt(child));
        // Looked up once the tool is held. With the tip at -200, the finger goes 200 to the right
        // of the arrow.
        const Vec2 arrow = child.find("TQB_Arrow.png");
        child.snap("the arrow");
        child.slideTo(arrow - kTip);
        child.lift();
        child.watch(1.0, "stroking");
        child.wait(1.2);
    }
}

void play(Player& child)
{
    makeUpEyes(child, 3, 4);
    giveFaceSpa(child);
    sprayBeard(child);
    trimBeard(child);
    wipeLather(child);
    styleHair(child);
}

const Playthrough kMakeover{"PartyView", "PartyDecoration", play};

} // namespace

void makeUpEyes(Player& child, int shade, int lashes)
{
    choose(child, numbered("TQB_Eyeshadow_Button_%d.png", shade));
    choose(child, numbered("TQB_Eyelash_Button_%d.png", lashes));
}

void giveFaceSpa(Player& child)
{
    const Skeleton& dog = child.skeleton("TQM_dog_1_2");
    child.rub(pointedAt(child), {kFace + Vec2{180, 0}}, [&] { return dog.slotAlpha("EB") == 0; });
    laySlice(child);
    laySlice(child);
    child.watch(0.6, "both slices");
    child.watch(2.0, "the clock");
    wipe(child, kFace);
    // Allows a trace of opacity, since the towel can leave before the slot is exactly 0.
    child.expect(dog.slotAlpha("TQB_Green_Mask") <= 0.01, "a clean face");
}

void sprayBeard(Player& child)
{
    const Skeleton& dog = child.skeleton("TQM_dog_1_3");
    // The foam sprites mark the path even before the spray has covered the beard; trimming later
    // follows the same spots with another tip.
    child.rub(pointedAt(child), alongBeard(child, {43, 78}), [&] { return dog.slotAlpha("Beard_Hair") == 0; });
}

void trimBeard(Player& child)
{
    child.rub(pointedAt(child), alongBeard(child, {-20, 90}), [&] { return !child.sees("TQB_From1.png"); });
}

void wipeLather(Player& child)
{
    wipe(child, {372, 558});
    child.expect(child.skeleton("TQM_dog_1_3").slotAlpha("TQB_From_10") <= 0.01, "no lather");
}

void styleHair(Player& child)
{
    const Skeleton& dog = child.skeleton("TQM_dog_1_4");
    strokeUntil(child, dog, "TQB_Hair_3");
    strokeUntil(child, dog, "TQB_Hair_2");
    // The last style is rubbed at a fixed place instead of stroked along an arrow, and must become
    // fully opaque.
    child.rub(pointedAt(child), {{640, 790}}, [&] { return dog.slotAlpha("TQB_Hair_1") == 1; });
    child.watch(1.2, "styled");
}

} // namespace bw::party
