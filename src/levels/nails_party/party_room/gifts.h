// The party's third step: four boxes rise one at a time, the child carries each to its spot, and opens them.
#pragma once

#include "toolkit/salon_level.h"

namespace bw::party {

class Gifts {
public:
    /// `onAllOpen` runs as the last box is tapped.
    Gifts(SalonLevel& level, Callback onAllOpen);

    /// Raises the next box.
    void GiftCome();
    void touchBegan(Vec2 point);

private:
    enum class State { Waiting, Carried, Placed, Open };

    struct Gift {
        Sprite* giftThumb = nullptr; ///< The box as it rises and waits to be taken.
        Sprite* giftSpot = nullptr;
        Sprite* closedBox = nullptr; ///< The box as it is carried and placed.
        Sprite* giftContent = nullptr;
        State giftState = State::Waiting;
    };

    void take(Gift& gift);
    void setDown(Gift& gift);
    void putBack(Gift& gift);
    void open(Gift& gift);
    void GiftParticleMethod(const Gift& gift);
    void showTheWay() const;
    /// Points at every box that is still closed.
    void ArrowHand() const;

    static constexpr int kGifts = 4;

    SalonLevel& level;
    Callback onAllOpen;
    Sprite* giftShadow;
    std::array<Gift, kGifts> gifts;
    int placed = 0;
    int opened = 0;
    LoopSound giftSound{LoopSound::Volume::Full};
};

} // namespace bw::party
