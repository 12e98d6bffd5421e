// The nursery's icons along the bottom of the screen: a row of four, and a second row that waits out of sight
// to take its place.
#pragma once

#include "toolkit/generator.h"

#include <span>

namespace bw {

class TwoRowTray {
public:
    static constexpr std::size_t kFirstRowLength = 4;

    /// One icon at each x of `columns`, whose `images` count from 1.
    TwoRowTray(Node* layer, std::string_view images, std::span<const float> columns, int opacity = OpReady);

    const std::vector<Sprite*>& icons() const { return icons_; }

    /// The first row sinks and the second rises: 1.2 s.
    void swapRows();
    /// The second row sinks as well, and `gone` follows after 0.7 s.
    void leave(Callback gone);

private:
    std::span<Sprite* const> firstRow() const { return std::span(icons_).first(kFirstRowLength); }
    std::span<Sprite* const> secondRow() const { return std::span(icons_).subspan(kFirstRowLength); }

    std::vector<Sprite*> icons_;
};

} // namespace bw
