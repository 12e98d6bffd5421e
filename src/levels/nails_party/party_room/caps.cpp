/*
 * Lets the child design one big cap, then drops a copy onto each dog. The dogs' caps and designs
 * hang above the room from the start, and the popup changes the hanging designs at each choice.
 * When Done is pressed they need no more than to fall.
 */
#include "levels/nails_party/party_room/caps.h"

#include "levels/nails_party/party_room/below_screen.h"

#include <utility>

namespace bw::party {
namespace {

/// Where a dog's cap and its design land.
struct Head {
    Vec2 cap;
    Vec2 design;
    float scale;
};

constexpr Head kHeads[] = {
    {{364, 523}, {361, 508}, 0.4},
    {{111, 459}, {110, 445}, 0.3},
    {{151, 606}, {151, 592}, 0.3},
    {{636, 492}, {634, 478}, 0.35},
};
// Things hang at their place minus this drop, so that the drop ends exactly there: the first cap
// waits at y 523 + 800 = 1323 and falls 800 back to 523.
constexpr Vec2 kDrop{0, -800};

constexpr DecoratingPopup::Layout kPopup{
    .frame = "TQB_Untitled-1_Cap.png",
    .subject = "TQB_Cap_Main.png",
    .subjectPlace = {365, 539},
    .trimmingPlace = {364, 503},
    .buttonsY = 200,
    .donePlace = {686, 73},
};

// `place` chooses which of a head's two points to use, so caps and designs share this code and the
// order of the dogs.
std::vector<Sprite*> hangOverHeads(Node* layer, std::string_view image, Vec2 Head::*place)
{
    std::vector<Sprite*> sprites;
    for (const Head& head : kHeads)
        sprites.push_back(Gen.GetSprite(layer, image, head.*place - kDrop, {.scale = head.scale}));
    return sprites;
}

} // namespace

Caps::Caps(SalonLevel& level, Callback onWorn)
    : level(level), onWorn(std::move(onWorn)), dogCap(hangOverHeads(&level, "TQB_Cap_Main.png", &Head::cap)),
      dogCapDesign(hangOverHeads(&level, "TQB_Design_1.png", &Head::design)),
      mainCap(Gen.GetSprite(&level, "TQB_Cap_Main.png", belowScreen(384), {.scale = 0.5, .z = 2})),
      capPopup(level, kPopup, [this] { CharacterCapCome(); })
{
}

void Caps::begin()
{
    mainCap->run(wait(0.5), withSound("Entry_SFX.mp3", moveTo(1.0, {384, 176}, backOut)));
    level.hints->Arrow1Indi({370, 176}, {.delay = 1.5});
    level.touchmanage(1.5);
}

void Caps::touchBegan(Vec2 point)
{
    if (hits(mainCap, point, OpReady)) {
        mainCap->setOpacity(OpArmed);
        // The popup shows its own cap, so this one leaves the room for good.
        mainCap->setPosition({2000, 2000});
        capPopup.open();
        capPopup.offer(designs, 0.8, 0.1);
    }
    capPopup.touchBegan(point);
}

void Caps::CharacterCapCome()
{
    capPopup.close();
    std::vector<Action> drops;
    // The drops start 0.8, 1.1, 1.4 and 1.7 s after Done. The step only starts the two moves and
    // does not wait for them, so `onWorn` comes while the last cap is still falling.
    for (std::size_t dog = 0; dog < dogCap.size(); ++dog)
        drops.push_back(sequence(wait(dog == 0 ? 0.8 : 0.3), salonSound("Entry_SFX.mp3"), [this, dog] {
            dogCap[dog]->run(moveBy(0.3, kDrop));
            dogCapDesign[dog]->run(moveBy(0.3, kDrop));
        }));
    level.run(sequence(std::move(drops)), onWorn);
}

} // namespace bw::party
