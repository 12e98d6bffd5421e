// What the two mini games share. Toy play opens them, and they end not with the frame's Next button but in one
// of two popups, which lead to a new game or back to the toys.
#pragma once

#include "levels/newborn/common/result_popup.h"

namespace bw {

class MiniGame : public LevelFrame {
protected:
    struct Layout {
        int toolOffset = 120;
        int buttonOffset = 120;
        Vec2 resultTextAt{};
    };

    /// Replay opens the scene of that class name.
    MiniGame(std::string_view className, const Layout& layout);

    /// Ends `busy` after the delay, in place of any such wait before.
    void unlockAfter(Seconds delay);
    void cancelUnlock();

    /// A touch that no button took.
    virtual void tapBoard(Vec2 point) = 0;
    /// A popup's button was tapped, and the next scene is about to be made.
    virtual void onLeaving() {}

    ResultPopup failPopup;
    ResultPopup winPopup;

private:
    void AllTouchSet() { busy = false; }
    void touchBegan(Vec2 point) final;
    void leave(Sprite* button, std::string_view nextScene);

    std::string_view className_;
};

} // namespace bw
