// The twenty seconds that both rounds share. Each round is a scene of its own, so the time used is kept in the
// game's state, and this shows it.
#pragma once

#include "toolkit/progress_panels.h"

namespace bw::find_the_bone {

class GameClock {
public:
    explicit GameClock(Node* layer);

    /// A second passes.
    void tick() const;
    static bool timeIsUp();
    /// Gives the next game its full time. The panel stays as it is.
    static void rewind();
    void emptyBar() const { panel_.bar->setPercent(0); }

private:
    TopProgressPanel panel_;
};

} // namespace bw::find_the_bone
