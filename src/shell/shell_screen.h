// The base of the six screens around the levels, and the furnishings that they have in common.
#pragma once

#include "bridge/pluvex.h"
#include "engine/engine.h"
#include "state/game_state.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

namespace bw {

class ShellScreen : public Layer {
public:
    TouchReply onTouchBegan(const Touch& touch) final;

protected:
    enum class Kind { Screen, Popup };

    /// Squeezes the layer. A popup squeezes in y whichever way the screen is held.
    explicit ShellScreen(Kind kind = Kind::Screen);

    /// The point is in the layer's space.
    virtual void touchBegan(Vec2 /*point*/) {}

    /// The pulsing button that opens the maker's video channel.
    Sprite* addChannelButton(Vec2 position, int z = 8);
    /// Answers whether the touch opened the page.
    static bool tapChannel(Sprite* button, Vec2 point);
    /// Frames the host's icon ad, if it has one. The ad's own place is in world space.
    void addIconAd(Vec2 framePosition, Vec2 adPosition, Vec2 waitingPosition = ParkPos);
    /// Bounces the button, and asks the host for the more-games page.
    static void openMoreGames(Sprite* button, Action afterBounce = wait(0));
    static void goToLevelList();
};

} // namespace bw
