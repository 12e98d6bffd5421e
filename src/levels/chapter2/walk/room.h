// Packing for the walk: the girl thinks of three things in turn, and the puppy fetches each to the basket.
#pragma once

#include "levels/chapter2/walk/stage.h"

#include <array>

namespace bw::walk {

class Room {
public:
    explicit Room(Level& owner);

    void askForObject();
    void touchBegan(Vec2 point);

private:
    /// One thing to fetch, in each of the places where it is seen.
    struct Errand {
        Sprite* thoughtBubble = nullptr;
        Sprite* fetchObject = nullptr;
        std::string_view slot; ///< In either puppy's mouth.
        Sprite* basketItem = nullptr;
    };

    void furnish();
    void layOutErrands();
    Skeleton* addPuppy(std::string_view namePattern, std::string_view animation);

    void fetch();
    void pickUp();
    void turnToBasket();
    void deliver();
    void setOff();

    const Errand& errand() const { return errands.at(delivered); }

    Level& level;
    Sprite* background = nullptr;
    std::array<Errand, 3> errands;
    Skeleton* walkPuppy = nullptr; ///< Seen from the front.
    Skeleton* backPuppy = nullptr; ///< Takes its place on the way to the basket.
    std::size_t delivered = 0;
};

} // namespace bw::walk
