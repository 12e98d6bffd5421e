// The popup in which the child puts the alarm clock together from five parts, in order.
#pragma once

#include "levels/chapter2/waking/stage.h"

#include <array>

namespace bw::waking {

class ClockRepair {
public:
    static constexpr std::size_t kParts = 5;

    /// `onMended` runs as the last part lands.
    ClockRepair(Level& level, Callback onMended);

    void open();
    void arm();
    /// Starts a drag, if the finger picks the part whose turn it is.
    void touch(Vec2 point);
    void close(Callback onClosed);

private:
    void land();

    Level& level_;
    Callback onMended_;
    Sprite* popupShade;
    Node* clockPopup;
    Sprite* CarrySprite;
    std::array<Sprite*, kParts> clockTargets{};
    std::array<Sprite*, kParts> clockPieces{};
    std::size_t fitted_ = 0;
};

} // namespace bw::waking
