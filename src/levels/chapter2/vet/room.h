// The surgery: the puppy on its table, and the popups that open over it.
#pragma once

#include "levels/chapter2/vet/stage.h"

namespace bw::vet {

inline constexpr int kThorns = 3;
inline constexpr int kSores = 6;

struct Room {
    explicit Room(Node* layer);

    /// The room dims while a popup is open.
    void PopupOpen(Layer* popup, Seconds delay = 0) const;
    void PopupClose(Layer* popup) const;

    // In drawing order.
    Sprite* background;
    Skeleton* puppy;
    Sprite* blackBg;
    Layer* clockPopup;
    Layer* legPopup;
    Layer* pawPopup;
};

} // namespace bw::vet
