// The frame of the five salon levels, which adds a hint layer, the level-end panel and screenshots.
#pragma once

#include "toolkit/coin_panal.h"
#include "toolkit/hand_indication.h"
#include "toolkit/level_frame.h"

namespace bw {

struct SalonSetup {
    std::string_view screenName;
    std::string_view fullAdName;
    int hintZ = 10;
    int topBarZ = 8;
    bool hasNext = true;
};

class SalonLevel : public LevelFrame {
public:
    using Setup = SalonSetup;

    /// Clears `busy` after the delay. Several may wait at once.
    void touchmanage(Seconds delay);
    /// Captures the screen at a milestone, while the gate is open.
    void ScreenshotGate();

    Hand_Indication* hints;
    coin_panal* panel;

    void onSetUpDone() override;

protected:
    explicit SalonLevel(const SalonSetup& setup);

private:
    static void afterCaptured(bool succeeded, const std::string& path);
};

/// A move, or any other action, that starts with a sound.
Action withSound(std::string_view file, Action action);
/// One of four barks, at random.
void Dog_Idel_Sound();

/// Map the 768 × 1024 design space onto the window. Both change nothing once a design size is set, so layouts
/// use their numbers as they stand.
Vec2 DesignPos(Vec2 point);
float DesignScale(float scale);

} // namespace bw
