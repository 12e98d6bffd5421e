// The tub and its tap: a small one at the wall at first, and then the big one that the child picks.
#pragma once

#include "engine/skeleton.h"
#include "levels/bath_hair/bath/bath_frame.h"

namespace bw::bath {

class Bathtub {
public:
    explicit Bathtub(BathFrame& frame);

    /// Shows the big tub in one of the designs 1 to 5, with a sound and a burst.
    void bathtubchnage(int design);
    /// Quietly shows the big tub as it was built, unless a design has been picked.
    void settleOnDesign();
    void tint(Color colour);
    /// Runs the water for five seconds.
    void fill(Callback onFull);

    Sprite* waterButton;
    Skeleton* tubPuppy = nullptr;

private:
    void showBigTub(int design);

    BathFrame& frame_;
    Node* smallTub_;
    Sprite* back_ = nullptr;
    Sprite* waterBack_ = nullptr;
    Sprite* waterTop_ = nullptr;
    Particles* waterStream_ = nullptr;
    Sprite* shadow_ = nullptr;
    Sprite* top_ = nullptr;
};

} // namespace bw::bath
