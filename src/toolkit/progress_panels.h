// The two bars that show how far a rubbing step has come.
#pragma once

#include "engine/progress_bar.h"

namespace bw {

/// The chapters' panel, which drops in from above the screen.
class TopProgressPanel {
public:
    /// Waits at (384, ToolPosI5 + 1700).
    explicit TopProgressPanel(Node* layer, int z = 0);
    /// Stands at `position`, and comes down by `travel`.
    TopProgressPanel(Node* layer, Vec2 position, int z, float travel = 800);

    void comeIn();
    /// Fills the bar, leaves, and empties it.
    void finish();
    /// The same, and comes back for the next step.
    void finishAndReturn();

    Sprite* back;
    ProgressBar* bar;
    Sprite* clock;
    Sprite* clockHand;

private:
    Action leaving();

    float travel_;
};

/// The salon's upright bar. Each level moves `back` its own way.
struct SideProgressBar {
    /// The fill and the clock are placed in the back's space.
    SideProgressBar(Node* layer, Vec2 position, int z, Vec2 fillPosition, Vec2 clockPosition);

    Sprite* back;
    ProgressBar* bar;
    Sprite* clock;
};

} // namespace bw
