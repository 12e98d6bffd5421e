/*
 * Ends the wait for input by a named timer, and offers a touch to the popups' buttons before the
 * game's board. Either button replaces the scene: Replay by the game's own class name, Next by the
 * toys' level.
 */
#include "levels/newborn/common/mini_game.h"

#include "state/scene_directory.h"

namespace bw {

// `className_` is only a view of the name, so the text must outlive the game.
MiniGame::MiniGame(std::string_view className, const Layout& layout)
    : LevelFrame({.miniGame = true, .toolOffset = layout.toolOffset, .buttonOffset = layout.buttonOffset}),
      failPopup(*this, ResultPopup::kFailed, layout.resultTextAt),
      winPopup(*this, ResultPopup::kWon, layout.resultTextAt), className_(className)
{
}

void MiniGame::unlockAfter(Seconds delay)
{
    scheduleOnce("AllTouchSet", delay, [this] { AllTouchSet(); });
}

void MiniGame::cancelUnlock()
{
    unschedule("AllTouchSet");
}

void MiniGame::touchBegan(Vec2 point)
{
    for (const ResultPopup* popup : {&failPopup, &winPopup}) {
        if (popup->offers(popup->replayButton, point))
            return leave(popup->replayButton, className_);
        if (popup->offers(popup->nextButton, point))
            return leave(popup->nextButton, "View7");
    }
    // `busy` is not tested on the way here, so `tapBoard` may be called while it is set.
    tapBoard(point);
}

void MiniGame::leave(Sprite* button, std::string_view nextScene)
{
    KeepOnlyMusic();
    press(button);
    onLeaving();
    engine().scenes.replace(CreateScene(nextScene), 0.5);
}

} // namespace bw
