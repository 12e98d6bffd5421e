// The panel that slides in from the right with five things to choose from.
#pragma once

#include "levels/bath_hair/bath/bath_frame.h"

namespace bw::bath {

class SidePanel {
public:
    using Items = std::vector<Sprite*>;

    explicit SidePanel(Node* parent);

    /// Five numbered sprites that wait out of sight, from the top down.
    static Items addItems(Node* parent, std::string_view pattern, const Look& look = {});
    /// Slides in with these, in 1 s.
    void open(const Items& items);
    /// Is gone at once, with what it showed.
    void close();

private:
    Sprite* back_;
    Items shown_;
};

} // namespace bw::bath
