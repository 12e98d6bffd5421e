// The clinic's tray, which offers one tool at a time and slides out of sight to fetch the next.
#pragma once

#include "toolkit/level_frame.h"

#include <span>

namespace bw {

class ClinicTray {
public:
    struct Tool {
        std::string_view image;
        Vec2 place{}; ///< On the tray.
    };

    /// It waits off screen at `position`, with the first tool on it; `wayIn` brings it into view.
    ClinicTray(LevelFrame& level, Vec2 position, Vec2 wayIn, std::span<const Tool> tools);

    void comeIn();
    Action goOut() const { return slideOut(-wayIn_); }

    /// Arms the tool on offer, and shows the way from it to the target.
    void arm(Vec2 target);
    /// Takes the tool off the tray, if the finger picks it.
    bool pick(Vec2 point);
    /// For the carried sprite: flies to the tool's place, where the tool shows again.
    Action putBack();
    /// Goes out and returns with the next tool: 1.4 s. `whileOut` runs when the tools are changed.
    void TraySwap(Callback whileOut, Callback whenBack);
    /// The first half of that: it stays out, with the next tool, until `comeIn`.
    void leaveForNextTool(Callback whenOut) { tray_->run(fetchingNextTool(), std::move(whenOut)); }
    /// Gives the tool on offer another picture, once it is used up.
    void showUsed(std::string_view image) { offered()->setTexture(image); }

    Sprite* sprite() const { return tray_; }

private:
    Sprite* offered() const { return tools_[offered_]; }
    Action fetchingNextTool();

    LevelFrame& level_;
    Vec2 wayIn_;
    Sprite* tray_;
    std::vector<Sprite*> tools_;
    std::size_t offered_ = 0;
};

} // namespace bw
