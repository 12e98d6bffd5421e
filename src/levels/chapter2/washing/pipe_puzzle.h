// The popup in which the child turns pipes until water runs from the tap into the shower's tank.
#pragma once

#include "levels/chapter2/washing/stage.h"

#include <vector>

namespace bw::washing {

class PipePuzzle {
public:
    /// `onClosed` runs when the solved puzzle has gone.
    PipePuzzle(Level& level, Callback onClosed);

    void open();
    void arm();
    /// Turns the pipe under the finger.
    void touch(Vec2 point);

private:
    void pipeTurned();
    void fillTank();

    Level& level_;
    Callback onClosed_;
    Node* pipePopup;
    std::vector<Sprite*> pipes;
    Particles* tankJet = nullptr;
    Sprite* tankWater = nullptr;
};

} // namespace bw::washing
