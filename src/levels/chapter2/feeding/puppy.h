// The hungry puppy at its dish, and the bubbles that show what it would like next.
#pragma once

#include "engine/sprite.h"
#include "toolkit/idle_picker.h"

#include <array>

namespace bw::feeding {

/// The meal's courses, in the order of the tool tray.
enum class Course { Milk, Biscuits, Cereal, Stew };

class Puppy {
public:
    explicit Puppy(Node* level);

    void wishFor(Course course);
    /// From 0, an empty dish, to 1.
    void showFood(Course course, float alpha);
    /// The food appears in ten steps.
    void fillDish(Course course, Seconds perStep);
    /// `onEaten` runs once the dish is empty.
    void eat(Course course, Action onEaten);

private:
    void perform(std::string_view animation);

    Skeleton* puppy_;
    IdlePicker idle_;
    std::array<Sprite*, 4> thinkBubbles_{};
};

} // namespace bw::feeding
