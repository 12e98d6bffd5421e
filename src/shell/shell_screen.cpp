/*
 * Gives the shell screens their common layer scale, touch entry, channel button, icon ad and
 * more-games button. A touch is converted to the layer's space once, here, and a subclass answers
 * it in touchBegan.
 */
#include "shell/shell_screen.h"

#include "state/scene_directory.h"

namespace bw {

ShellScreen::ShellScreen(Kind kind)
{
    ApplyI5Squeeze(this);
    // This follows the general squeeze so that a popup on a tall screen ends at exactly 1.0 by
    // 0.8.
    if (kind == Kind::Popup && game.iPhone5)
        setScale({1.0, 0.8});
}

TouchReply ShellScreen::onTouchBegan(const Touch& touch)
{
    touchBegan(fromWorld(touch.location));
    return TouchReply::Swallow;
}

Sprite* ShellScreen::addChannelButton(Vec2 position, int z)
{
    Sprite* button = Gen.GetSprite(this, "Common_Channel_Button.png", position, {.scale = 0.5, .z = z});
    button->run(pulse(0.5, 0.6, 0.5));
    return button;
}

bool ShellScreen::tapChannel(Sprite* button, Vec2 point)
{
    if (!hits(button, point, OpReady))
        return false;
    PlayUiSound(kButtonSound);
    // An armed button fails the test above, so for half a second further taps do not open the page
    // again.
    button->setOpacity(OpArmed);
    engine().host.openUrl(BRAMBLEWAY_CHANNEL_URL);
    button->run(wait(0.5), become(OpReady));
    return true;
}

void ShellScreen::addIconAd(Vec2 framePosition, Vec2 adPosition, Vec2 waitingPosition)
{
    Sprite* frame = Gen.GetSprite(this, "add.png", waitingPosition, {.scale = 1.05, .z = 10});
    frame->run(pulse(0.5, 1.1, 1.05));
    // Without a loaded ad the frame remains at its waiting position, which is ParkPos by default.
    if (Pluvex::isIconADLoaded()) {
        frame->setPosition(framePosition);
        Pluvex::showIconAd(adPosition.x, adPosition.y, 100, 95);
    } else {
        Pluvex::hideIconAd();
    }
}

void ShellScreen::openMoreGames(Sprite* button, Action afterBounce)
{
    PlayUiSound(kButtonSound);
    button->run(PressBounce(), std::move(afterBounce));
    Pluvex::showMoreApps();
}

void ShellScreen::goToLevelList()
{
    engine().scenes.replace(CreateScene("NewLevelScreen"));
}

} // namespace bw
