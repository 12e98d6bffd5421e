// What stands in the garden beside the puppy. The drum, ball, trampoline, jack-in-the-box, rattle and bubble
// wand are not here: they move with its paws, and so are part of its skeleton.
#pragma once

#include "toolkit/idle_picker.h"
#include "toolkit/level_frame.h"

namespace bw::toy_play {

/// The garden under its drifting clouds. Answers the background.
Sprite* addGarden(Node* layer);

/// Hidden, but already driving to and fro.
Sprite* addCar(Node* layer);

/// Gives off notes, and keeps the puppy dancing.
class Radio {
public:
    Radio(Node* layer, Skeleton* puppy);

    void switchOn();
    void switchOff();

private:
    Sprite* sprite_;
    std::vector<Particles*> notes_;
    IdlePicker RadioAnim;
};

/// Five soap bubbles that rise from the puppy's wand, one a second, for the child to pop.
class Bubbles {
public:
    explicit Bubbles(Node* layer);

    /// Shows the banner for a moment, and sends the bubbles up.
    void blow();
    /// Pops every full-grown bubble there.
    void popAt(Vec2 point);

private:
    Node* layer_;
    std::array<Sprite*, 5> bubbles_{};
    Sprite* banner_ = nullptr;
};

} // namespace bw::toy_play
