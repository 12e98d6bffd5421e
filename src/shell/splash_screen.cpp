/*
 * Counts a bar up to 100 and then opens the main screen. Two named timers drive it: one advances
 * the count, the other asks once a second whether an interstitial is ready and then speeds the
 * first up. The count reaches its end with or without an ad.
 */
#include "shell/splash_screen.h"

#include "bridge/activity.h"
#include "shell/loading_bar.h"
#include "state/saved_keys.h"
#include "state/scene_directory.h"

namespace bw {

Acc_LoadingScreen::Acc_LoadingScreen()
{
    Gen.GetSprite(this, "KVD_120621_LoadBG.png", kCentre);
    Gen.GetSkeleton(this, "KVD_120621_LoadChar", {384, 407}, "Random_2");
    bar = addLoadingBar(this, 170, 510);
    percentSign = addLabel("%", {414, 220});
    number = addLabel("0", {334, 220});
    // At this pace 100 ticks take about 60 seconds; at 0.05 they would take 5.
    tickEvery(0.6);
    scheduleEvery("AdLoad", 1.0, [this] { AdLoad(); });
}

Label* Acc_LoadingScreen::addLabel(std::string text, Vec2 position)
{
    const TextStyle style{.size = 60, .outlineColor = {0, 0, 255}, .outlineWidth = 3};
    auto* label = add<Label>(std::move(text), "arial.ttf", style);
    label->setPosition(position);
    label->setScale(0);
    return label;
}

void Acc_LoadingScreen::tickEvery(Seconds interval)
{
    // The old timer goes first, so that one timer at a time advances the count. The count itself
    // carries on: a change of pace at 20 leaves 80 ticks, or 4 seconds.
    unschedule("progress_done");
    scheduleEvery("progress_done", interval, [this] { progress_done(); });
}

void Acc_LoadingScreen::progress_done()
{
    bar->setPercent(static_cast<float>(++ticks));
    percentSign->setScale(1);
    number->setScale(1);
    number->setText(numbered("%3d", ticks));
    if (ticks == 100)
        finish();
}

void Acc_LoadingScreen::AdLoad()
{
    if (!Pluvex::isInterstitalADLoaded())
        return;
    unschedule("AdLoad");
    tickEvery(0.05);
}

void Acc_LoadingScreen::finish()
{
    unschedule("progress_done");
    unschedule("AdLoad");
    percentSign->hide();
    number->hide();
    AdSponsor::AppOpenMethod();
    // The flag is read before it is stored, so the first run sees false and later ones true.
    game.RateUsManage = engine().settings.getBool(saved::kRanBefore);
    if (!game.RateUsManage)
        engine().settings.set(saved::kRanBefore, true);
    engine().scenes.replace(CreateScene("MainScreen"));
}

} // namespace bw
