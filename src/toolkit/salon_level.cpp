/*
 * Sets up what the salon levels share on top of the common frame: a hint layer, the end panel and
 * sounds decoded ahead. It also captures the screen once the game's timer has run long enough, and
 * offers helpers for sounds and for scaling from the design size.
 */
#include "toolkit/salon_level.h"

#include "bridge/pluvex.h"

namespace bw {

SalonLevel::SalonLevel(const SalonSetup& setup)
    : LevelFrame({.family = FrameFamily::Salon,
                  .screenName = setup.screenName,
                  .topBarZ = setup.topBarZ,
                  .hasNext = setup.hasNext}),
      hints(add<Hand_Indication>()), panel(add<coin_panal>())
{
    // An empty name leaves the one set by an earlier level in place.
    if (!setup.fullAdName.empty())
        game.fulladdName = setup.fullAdName;
    // Heard in every salon, the first of each would otherwise be decoded in play.
    for (int sound = 1; sound <= 4; ++sound)
        engine().audio.prepare(numbered("Dog_Animation_Sound_%d.mp3", sound));
    engine().audio.prepare("tapbutton.mp3");
    hints->setZ(setup.hintZ);
    panel->setZ(setup.hintZ);
    panel->levelButton->setPosition({2060, 946 + game.ToolPosI5});
    if (setup.hasNext)
        panel->nextButton->setPosition({180, 946 + game.ToolPosI5});
}

void SalonLevel::onSetUpDone()
{
    LevelFrame::onSetUpDone();
    Pluvex::hideIconAd();
}

void SalonLevel::touchmanage(Seconds delay)
{
    // The waits are independent: one begun earlier still clears `busy`, even if the level has set
    // it again since.
    scheduleAfter(delay, [this] { busy = false; });
}

void SalonLevel::ScreenshotGate()
{
    // Open only while TimerCountcheck is unset and TimerCount has reached MaxTime.
    if (game.TimerCountcheck || game.TimerCount < game.MaxTime)
        return;
    engine().assets.dropUnusedImages();
    engine().captureScreen("screenshot.png", *this, afterCaptured);
}

void SalonLevel::afterCaptured(bool succeeded, const std::string& path)
{
    // A failed capture leaves the path of the last good one.
    if (!succeeded)
        return;
    logDetail(" screen shot" + path);
    game.ShoesPath = path;
}

Action withSound(std::string_view file, Action action)
{
    return together(std::move(action), salonSound(file));
}

void Dog_Idel_Sound()
{
    PlaySalonSound(numbered("Dog_Animation_Sound_%d.mp3", engine().randomInt(1, 4)));
}

Vec2 DesignPos(Vec2 point)
{
    const Size window = engine().visibleSize();
    // A square window counts as 1024 × 1024. On 1536 × 2048 the design is 768 × 1024, so (100,
    // 100) becomes (200, 200).
    const Vec2 design{window.width < window.height ? 768 : 1024, window.width > window.height ? 768 : 1024};
    return point * window.extent() / design;
}

float DesignScale(float scale)
{
    const Vec2 stretch = DesignPos({1, 1});
    // One scale has to serve both axes, so it takes their mean: a 768 × 1280 window stretches by 1
    // and 1.25, which gives 1.125.
    return scale * (stretch.x + stretch.y) / 2;
}

} // namespace bw
