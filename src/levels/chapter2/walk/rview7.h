// The walk, in two sub-scenes that each start from a fresh level: packing the basket at home, and the park.
// No menu opens it: set `RSCENE_NO` to 1 and create it.
#pragma once

#include "levels/chapter2/walk/park.h"
#include "levels/chapter2/walk/room.h"

#include <optional>

namespace bw {

class RView7 final : public walk::Level {
public:
    static ScenePtr createScene() { return makeScene<RView7>("RView7"); }

    RView7();

private:
    void AllTouchSet() override;
    void touchBegan(Vec2 point) override;

    // At most one is built. Touches go by that, since `RSCENE_NO` already names the park while the room fades out.
    std::optional<walk::Room> room;
    std::optional<walk::Park> park;
};

} // namespace bw
