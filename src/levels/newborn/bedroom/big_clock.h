// The wall clock seen close up. The child turns its two hands to bedtime, in either order.
#pragma once

#include "levels/newborn/bedroom/stage.h"

namespace bw::bedroom {

class BigClock {
public:
    /// Where the hands stand at bedtime.
    static constexpr float kMinuteAngle = 0;
    static constexpr float kHourAngle = 180;

    /// `onSet` runs when the second hand is let go on its mark.
    BigClock(Level& level, Callback onSet);

    void open();
    /// Starts turning a hand, if the finger is on one that is free. The hands never wait for the level.
    void touch(Vec2 point);

private:
    struct Hand {
        Sprite* sprite = nullptr;
        Sprite* mark = nullptr; ///< An unseen box that the hand must reach.
        float bedtime = 0;

        bool isSet() const { return sprite->opacity() == OpUsed; }
    };

    Hand addHand(Vec2 pivot, float rotation, Vec2 mark, float markHeight, float bedtime);
    void grab(const Hand& hand);
    void turnToFinger(const Hand& hand);
    void letGo(const Hand& hand);
    void close();

    Level& level_;
    Callback onSet_;
    Layer* closeUp_;
    Hand minute_;
    Hand hour_;
};

} // namespace bw::bedroom
