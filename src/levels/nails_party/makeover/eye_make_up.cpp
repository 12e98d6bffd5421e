/*
 * Runs two rounds of the same choice, first shadows and then lashes, with eyePanel pointing at the
 * round in play. A touched button starts apply, which plays the brush, the reveal and the final
 * slot change on one fixed timeline. The child may choose again until Done is touched. ButtonOut
 * then either moves on to the lashes or, after them, ends the visit.
 */
#include "levels/nails_party/makeover/eye_make_up.h"

namespace bw::party {

struct Cosmetic {
    std::string_view buttons;
    std::string_view brushes;
    std::string_view reveals;
    std::string_view slots;
    std::string_view sound;
    float revealScale = 1;
    int GameState::*store = nullptr; ///< Where the party room finds the choice.
    std::array<Vec2, 6> path;        ///< Over the left eye in three points, and then over the right.
};

namespace {

constexpr Cosmetic kEyeShadow{
    .buttons = "TQB_Eyeshadow_Button_%d.png",
    .brushes = "TQB_Eyeshadow_Brush_%d.png",
    .reveals = "TQB_Eyeshadow_Use_%d.png",
    .slots = kEyeShadowSlots,
    .sound = "blusher_use.mp3",
    .store = &GameState::eyeShadhowStore,
    .path = {{{238, 600}, {313, 660}, {370, 591}, {399, 585}, {476, 648}, {520, 594}}},
};

constexpr Cosmetic kEyelashes{
    .buttons = "TQB_Eyelash_Button_%d.png",
    .brushes = "TQB_Eyelash_Brush_%d.png",
    .reveals = "TQB_Eyelash_Use_%d.png",
    .slots = kEyelashSlots,
    .sound = "marker.mp3",
    .revealScale = 0.9,
    .store = &GameState::eyeLashStore,
    .path = {{{249, 546}, {302, 606}, {369, 561}, {413, 574}, {487, 612}, {505, 558}}},
};

constexpr std::array<Vec2, kChoices> kButtonPlaces{{{675, 826}, {675, 653}, {675, 480}, {675, 307}, {675, 131}}};
constexpr Vec2 kBetweenTheEyes{8, 427}; // In the dog's space.

} // namespace

// The reveal is a child of the dog and placed in its space, while the buttons and the brush use
// the layer's. Style 1 is only a first picture, which apply replaces.
EyeMakeUp::Panel::Panel(Node* layer, Skeleton* dog, const Cosmetic& cosmetic)
    : cosmetic(cosmetic), buttons(layer, cosmetic.buttons, kButtonPlaces),
      brush(Gen.GetSprite(layer, numbered(cosmetic.brushes, 1), kAside)),
      reveal(Gen.GetHorizontalProgress(dog, numbered(cosmetic.reveals, 1), kBetweenTheEyes, cosmetic.revealScale))
{
}

EyeMakeUp::EyeMakeUp(Salon& salon)
    : Visit(salon, Dog::MadeUp), shadows(&level, dog, kEyeShadow), lashes(&level, dog, kEyelashes)
{
}

void EyeMakeUp::touchBegan(Vec2 point)
{
    if (const std::optional<int> shade = eyePanel->buttons.numberAt(point))
        apply(*shade, point);
    else if (doneButton->visible() && doneButton->contains(point))
        ButtonOut();
}

void EyeMakeUp::ButtonCome(Seconds delay)
{
    // The callback runs as the last button starts to grow, and the 0.2 s is the time it needs to
    // reach full size.
    eyePanel->buttons.comeIn(delay, [this] { level.touchmanage(0.2); });
}

void EyeMakeUp::ButtonOut()
{
    PlaySalonSound(kPickSound);
    level.busy = true;
    doneButton->hide();
    // The panel changes inside the callback, once the last old button has started to shrink, so
    // both rows are never called in together.
    eyePanel->buttons.goOut(0.2, [this] {
        if (eyePanel == &lashes)
            return salon.walkOut();
        eyePanel = &lashes;
        ButtonCome(0.5);
    });
}

void EyeMakeUp::apply(int shade, Vec2 finger)
{
    const Cosmetic& cosmetic = eyePanel->cosmetic;
    PlaySalonSound(kPickSound);
    level.busy = true;
    // Clears the style chosen before, or two would lie on top of each other.
    dog->setSlotsAlpha(cosmetic.slots, 1, kChoices, 0);
    sweepBrush(shade, finger);

    eyePanel->reveal->setImage(numbered(cosmetic.reveals, shade));
    eyePanel->reveal->setPercent(0);
    // Waits 0.5 s for the brush to arrive, then fills for 2.2 s, ending at 2.7 s.
    eyePanel->reveal->run(show(), wait(0.5), fillTo(2.2, 100), hide());
    doneButton->run(wait(2.0), show());
    // At 2.7 s the reveal hides and the slot takes its place, so the style does not blink out. The
    // captured cosmetic is one of the constants above and outlives the delay.
    level.scheduleAfter(2.7, [this, &cosmetic, shade] {
        game.*cosmetic.store = shade;
        Gen.ShowSlot(dog, numbered(cosmetic.slots, shade));
    });
    salon.sparkle({406, 685}, 2.8);
    level.touchmanage(2.9);
    salon.ChangeAnimation(3.2);
}

void EyeMakeUp::sweepBrush(int shade, Vec2 finger)
{
    const Cosmetic& cosmetic = eyePanel->cosmetic;
    const auto& path = cosmetic.path;
    // With the 0.5 s approach and the 0.2 s hop between the eyes, the brush takes 0.5 + 1 + 0.2 +
    // 1 = 2.7 s. Change these times together with those of the reveal and the slot in apply.
    const Action overLeftEye = sequence(moveTo(0.5, path[1]), moveTo(0.5, path[2]));
    const Action overRightEye = sequence(moveTo(0.5, path[4]), moveTo(0.5, path[5]));
    const auto touchDown = [this, &cosmetic] { brushSound.start(cosmetic.sound); };
    const auto liftOff = [this] { brushSound.stop(); };

    Sprite* brush = eyePanel->brush;
    brush->setTexture(numbered(cosmetic.brushes, shade));
    brush->setPosition(finger);
    brush->run(show(), moveTo(0.5, path[0]), touchDown, overLeftEye, moveTo(0.2, path[3]), overRightEye, liftOff,
               hide());
}

} // namespace bw::party
