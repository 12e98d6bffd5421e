// Bubbles rise from the tub. Popping a pink one fills the bar by a tenth, and a black one takes a tenth away.
#pragma once

#include "levels/bath_hair/bath/bath_bar.h"
#include "levels/bath_hair/bath/bath_frame.h"

namespace bw::bath {

class BubbleGame {
public:
    BubbleGame(BathFrame& frame, BathBar& sideBar, Skeleton* puppy);

    void start(Callback onDone);
    /// Pops every bubble under the finger, while the game is on.
    void tap(Vec2 point);

private:
    void random_come();
    void popPink(Vec2 point);
    void win();

    BathFrame& frame_;
    BathBar& sideBar_;
    Skeleton* puppy_;
    Callback onDone_;

    Label* tapLabel_;
    std::vector<Sprite*> pinkBubbles_;
    std::vector<Sprite*> blackBubbles_;
    bool bubbleGameOn_ = false;
    int pops_ = 0;
};

} // namespace bw::bath
