// The first act: the puppy's three muddy clothes go into the basket, through the machine and onto the line.
#pragma once

#include "levels/bath_hair/bath/washing_machine.h"

#include <array>
#include <optional>

namespace bw::bath {

class Laundry {
public:
    Laundry(BathFrame& frame, Skeleton* puppy);

    void start(Callback onDone);

private:
    /// The shirt, the socks or the hat, with its sprite for each place that it comes to.
    struct Cloth {
        std::string_view slot;
        std::string_view washedImage;
        Sprite* onPuppy = nullptr; ///< Seen only while it is carried.
        Sprite* inBasket = nullptr;
        Sprite* fromBasket = nullptr; ///< Likewise.
        Sprite* inDrum = nullptr;
        Sprite* washed = nullptr;
        const Sprite* unloadedOnto = nullptr; ///< The place in the basket that takes it when washed.
        Sprite* onLine = nullptr;             ///< An outline, until the cloth is hung.
        Sprite* pinShadow = nullptr;
        Sprite* pinBack = nullptr;
        Sprite* pinTop = nullptr;
        Vec2 pinHint{};
        bool delivered = false; ///< In the current chore.
    };

    enum class Chore { Undress, Load, AddPowder, Unload, Hang, Peg };

    /// One drag.
    struct Errand {
        Sprite* carried = nullptr;
        const Node* target = nullptr;
        std::optional<DragHint> hint;
        void (Laundry::*deliver)(Cloth&) = nullptr;
        int clicks = 1;              ///< When it is picked up.
        Sprite* standsFor = nullptr; ///< Hidden meanwhile.
        std::string_view slot;       ///< Off the puppy meanwhile.
    };

    void addClothesline();
    void addBasket();

    Errand errand(Chore chore, const Cloth& cloth) const;
    void begin(Chore chore, Seconds delay);
    /// Lets the child take whatever the chore still needs.
    void offer(Chore chore, Seconds lock, Seconds hintDelay);
    void pickUp(Chore chore, Cloth& cloth);
    void setInHand(const Errand& errand, bool inHand);
    bool allDelivered() const;
    /// Waits for a tap on a part of the machine.
    void askFor(const Node* part, Vec2 hint, Seconds delay, void (Laundry::*onTap)());
    void basketComes();
    void basketLeaves(Seconds delay, Easing easing, Seconds burstDelay);

    // The story, in order.

    void dropInBasket(Cloth& cloth);
    void sendPuppyOff();
    void bringMachine();
    void openDoor();
    void dropInDrum(Cloth& cloth);
    void shutDoor();
    void openLid();
    void pourPowder(Cloth& cloth);
    void putPowderAway();
    void shutLid();
    void startWash();
    void openWashedLoad();
    void unloadIntoBasket(Cloth& cloth);
    void goOutside();
    void hangOnLine(Cloth& cloth);
    void bringPeg();
    void pegOnLine(Cloth& cloth);
    void goInside();

    BathFrame& frame_;
    Skeleton* puppy_;
    Callback onDone_;

    Sprite* machineButton_;
    WashingMachine machine_;
    Sprite* powderPanel_ = nullptr;
    Sprite* powder_ = nullptr;
    Layer* clotheslineLayer_ = nullptr;
    Sprite* pinPanelPaw_ = nullptr;
    Sprite* pinPanel_ = nullptr;
    Layer* basketLayer_ = nullptr;
    Sprite* laundryDone_ = nullptr;

    std::array<Cloth, 3> clothes_;
    Cloth& shirt_ = clothes_[0];
    Cloth& socks_ = clothes_[1];
    Cloth& hat_ = clothes_[2];
    Cloth* latest_ = &shirt_; ///< The one last picked up.
};

} // namespace bw::bath
