#include "levels/chapter2/waking/comforts.h"

namespace bw::waking {
namespace {

constexpr std::size_t kBone = 0;

} // namespace

Comforts::Comforts(Level& level, const Room& room, const ToolTray& tray)
    : level_(level), room_(room), tray_(tray), CarrySprite(Gen.GetSprite(&level))
{
}

void Comforts::arm()
{
    Sprite* button = tray_.toolButtons[given_];
    button->setOpacity(OpArmed);
    Gen.SetMoveInstruction(&level_, button->position(), room_.placedTools[given_]->position());
}

void Comforts::touch(Vec2 point)
{
    Sprite* button = tray_.toolButtons[given_];
    if (!level_.pick(button, point))
        return;
    Sprite* icon = tray_.toolIcons[given_];
    const Sprite* target = room_.placedTools[given_];
    icon->hide();
    CarrySprite->setImage(target->image());
    const auto moved = [this, target](Vec2) {
        if (CarrySprite->meets(target))
            give();
    };
    const auto letGoEarly = [this, button, icon] {
        CarrySprite->run(FlyHome(button->position()), [icon] { icon->show(); });
        level_.rearm();
    };
    level_.carry({.carried = CarrySprite, .onMove = moved, .onRelease = letGoEarly});
}

void Comforts::give()
{
    level_.endDrag();
    const std::size_t tool = given_++;
    CarrySprite->run(FlyHome(room_.placedTools[tool]->position()), [this, tool] { arrive(tool); });
    level_.armAfter(0.7, given_ < room_.placedTools.size() ? Stage::GiveComforts : Stage::OpenClock);
}

void Comforts::arrive(std::size_t tool)
{
    room_.placedTools[tool]->show();
    PlayLevelSound("WQF_250520_Dog1SFX.mp3");
    if (tool == kBone) {
        room_.puppy->queueOnce("Laugh");
        room_.puppy->queueLoop("Idle_eb");
    }
    level_.burst(room_.placedTools[tool]->position());
}

} // namespace bw::waking
