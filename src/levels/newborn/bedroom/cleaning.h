// Cleaning: five tools slide in one after another, and each rubs away its own kind of dirt.
#pragma once

#include "levels/newborn/bedroom/room.h"
#include "levels/newborn/bedroom/stage.h"
#include "toolkit/progress_panels.h"

namespace bw::bedroom {

class Cleaning {
public:
    Cleaning(Level& level, const Room& room);

    /// Brings in the progress panel and the broom.
    void begin();
    void arm();
    /// Starts a drag, if the finger picks the tool on offer.
    void touch(Vec2 point);

private:
    Sprite* offered() const { return tools_[current_]; }
    const Room::Dirt& dirt() const;

    void carryTool();
    void toolMoved();
    void rub(Sprite* patch);
    void startFrames();
    /// Flies the carried tool back to its place, and then calls `home`.
    void putBack(Callback home);
    void toolDone();
    void changeTools();

    Level& level_;
    const Room& room_;
    std::vector<Sprite*> tools_;
    Sprite* carried_;
    TopProgressPanel progress_;
    std::size_t current_ = 0;
};

} // namespace bw::bedroom
