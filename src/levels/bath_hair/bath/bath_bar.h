// The upright bar that the rubbing tools and the bubble game fill.
#pragma once

#include "toolkit/progress_panels.h"
#include "toolkit/salon_level.h"

namespace bw::bath {

class BathBar : public SideProgressBar {
public:
    explicit BathBar(Node* layer) : SideProgressBar(layer, kAside, 1, {4, 2}, {19, 352}) { bar->setAnchor({0.1, 0}); }

    void progressbar_Come(Seconds delay) const { back->run(wait(delay), moveTo(0.4, {698, 504})); }

    /// Leaves after a second, and is emptied out of sight.
    void progressbar_go() const
    {
        back->run(wait(1.0), withSound("tool_back_to_place.mp3", moveTo(0.5, kAside)),
                  [fill = bar] { fill->setPercent(0); });
    }

private:
    static constexpr Vec2 kAside{998, 504};
};

} // namespace bw::bath
