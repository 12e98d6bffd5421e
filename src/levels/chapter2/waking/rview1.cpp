/*
 * Leads the morning from lamp to comforts to clock, using the stage to decide what is armed and
 * who gets a touch. The lamp and the alarm clock's button are handled here, while the comforts and
 * the clock popup run their own steps. Mending the clock starts the ending, which needs no further
 * touch.
 */
#include "levels/chapter2/waking/rview1.h"

#include "state/scene_directory.h"

namespace bw {
namespace {

/// Its place in the tray.
constexpr std::size_t kAlarmClock = 3;

} // namespace

RView1::RView1() : Staged(1)
{
    armAfter(0.7, Stage::LampOn);
}

void RView1::AllTouchSet()
{
    switch (stage) {
    case Stage::LampOn:
        return armTap(*this, room.lamp);
    case Stage::GiveComforts:
        return comforts.arm();
    case Stage::OpenClock:
        return armTap(*this, tray.toolButtons[kAlarmClock]);
    case Stage::MendClock:
        return clockRepair.arm();
    }
}

void RView1::touchBegan(Vec2 point)
{
    switch (stage) {
    case Stage::LampOn:
        if (pick(room.lamp, point))
            wakePuppy();
        return;
    case Stage::GiveComforts:
        return comforts.touch(point);
    case Stage::OpenClock:
        if (pick(tray.toolButtons[kAlarmClock], point))
            openClock();
        return;
    case Stage::MendClock:
        return clockRepair.touch(point);
    }
}

void RView1::wakePuppy()
{
    room.lightLamp();
    tray.TrayRise();
    armAfter(1.2, Stage::GiveComforts);
}

void RView1::openClock()
{
    tray.toolIcons[kAlarmClock]->hide();
    clockRepair.open();
}

void RView1::clockMended()
{
    room.startClock();
    // The ticking goes on through the closing of the popup, until goOn stops it.
    loopSound.start("WQF_250520_V5_TimerSFX.mp3");
    clockRepair.close([this] { leaveForBath(); });
}

void RView1::leaveForBath()
{
    for (Sprite* button : tray.toolButtons)
        button->run(uiSound("exit_sfx.mp3"), slideOut({0, -500}));
    const auto goOn = [this] {
        loopSound.stop();
        engine().scenes.replace(CreateScene("RView2"), 1.0);
    };
    // The background only carries the timing: the level's completion plays after 0.5 seconds, and
    // the bath follows 3 seconds later.
    room.background->run(
        wait(0.5), [this] { PlayLevelComplete(); }, wait(3.0), goOn);
}

} // namespace bw
