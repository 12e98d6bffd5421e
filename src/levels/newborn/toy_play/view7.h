// Toy play: the puppy is in the garden, and plays with whichever of eight toys the child taps in a list. Three
// of them ask for a second tap. When all have been tried the level is complete.
#pragma once

#include "levels/newborn/common/button_list.h"
#include "levels/newborn/toy_play/mini_game_chooser.h"
#include "levels/newborn/toy_play/props.h"

#include <set>

namespace bw {

/// The tap that a toy waits for, on the spot where the hand points.
enum class ToyFollowUp { None, KickBall, Bounce, OpenBox };

class View7 final : public Staged<ToyFollowUp> {
public:
    static ScenePtr createScene() { return makeScene<View7>("View7"); }

    View7();

private:
    using Stage = ToyFollowUp;

    /// Numbered like their buttons.
    enum class Toy { Drum = 1, Ball, Radio, Car, Trampoline, JackInTheBox, Rattle, Bubbles };

    struct Spot {
        Vec2 position{};
        int armed = OpArmed;
        void (View7::*onTap)() = nullptr;
    };

    Spot spot() const;
    void AllTouchSet() override;
    void touchBegan(Vec2 point) override;
    void onNext() override;
    void tapSpot();
    void openChooser();

    bool takesToyTaps() const;
    /// A tap on the toy's button.
    void event(Toy toy);
    void tidyUpFor(Toy toy);
    void praise();
    void play(Toy toy);
    /// Celebrates, if every toy has been tried.
    void Com();

    void beatDrum();
    void fetchBall();
    void kickBall();
    void awaitBall(std::string_view opening);
    void danceToRadio();
    void watchCar();
    void climbOnTrampoline();
    void bounce();
    void sniffAtBox();
    void openBox();
    void shakeRattle();
    void blowBubbles();

    void loopThenArm(std::string_view animation, Stage next);

    // In drawing order.
    Sprite* background = toy_play::addGarden(this); ///< No toy can be chosen while it runs an action.
    ButtonList toys;
    Skeleton* puppy;
    toy_play::Radio radio{this, puppy};
    Sprite* car = toy_play::addCar(this);
    toy_play::Bubbles bubbles{this};
    toy_play::MiniGameChooser chooser{*this};

    std::set<Toy> tried;
};

} // namespace bw
