// The kennel that zooms in when a mini game is over. The puppy pops up in its door, sad or happy, above a sign
// with the Replay and Next buttons.
#pragma once

#include "toolkit/level_frame.h"

namespace bw {

class ResultPopup {
public:
    struct Mood {
        std::string_view animation;
        std::string_view text;
    };
    static constexpr Mood kFailed{"Idle_eb_sad", "KVD_120621_MiniPopFailText.png"};
    static constexpr Mood kWon{"Idle_eb_happy", "KVD_120621_MiniPopCompText.png"};

    ResultPopup(LevelFrame& level, const Mood& mood, Vec2 textAt);

    /// Zooms in after the prelude. Only the first call counts.
    void open(Action prelude = wait(0));
    /// Whether that is one of its buttons, ready for a tap at the point.
    bool offers(const Sprite* button, Vec2 point) const;

    Layer* layer;
    Sprite* replayButton = nullptr;
    Sprite* nextButton = nullptr;

private:
    void raisePuppy();

    LevelFrame& level_;
    Skeleton* puppy_ = nullptr;
    bool opened_ = false;
};

} // namespace bw
