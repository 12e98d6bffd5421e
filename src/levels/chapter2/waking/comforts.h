// Making the puppy snug: the child brings a bone, a teddy and a blanket from the tray, in that order.
#pragma once

#include "levels/chapter2/common/tool_tray.h"
#include "levels/chapter2/waking/room.h"
#include "levels/chapter2/waking/stage.h"

namespace bw::waking {

class Comforts {
public:
    Comforts(Level& level, const Room& room, const ToolTray& tray);

    void arm();
    /// Starts a drag, if the finger picks the tool whose turn it is.
    void touch(Vec2 point);

private:
    void arrive();

    Level& level_;
    const Room& room_;
    const ToolTray& tray_;
    Sprite* CarrySprite;
    std::size_t given_ = 0;
};

} // namespace bw::waking
