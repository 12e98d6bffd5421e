/*
 * Hands over the comforts one at a time, with `given_` as the shared index into the tray's tools
 * and the room's placed ones. arm() hints at the current tool, touch() drags it, and arrive()
 * celebrates and moves on.
 */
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
    armDrag(level_, tray_.toolButtons[given_], room_.placedTools[given_]->position());
}

void Comforts::touch(Vec2 point)
{
    if (!level_.pick(tray_.toolButtons[given_], point))
        return;
    Sprite* icon = tray_.toolIcons[given_];
    Sprite* target = room_.placedTools[given_];
    icon->hide();
    // The sprite takes the placed picture rather than the tray icon's.
    CarrySprite->setImage(target->image());
    deliver(level_, {.carried = CarrySprite,
                     .target = target,
                     .anyPartCounts = true,
                     .use = sequence(flyTo(level_, target), [this] { arrive(); }),
                     .goBack = flyTo(level_, icon)});
}

void Comforts::arrive()
{
    PlayLevelSound("WQF_250520_Dog1SFX.mp3");
    if (given_ == kBone) {
        room_.puppy->queueOnce("Laugh");
        room_.puppy->queueLoop("Idle_eb");
    }
    level_.burst(room_.placedTools[given_]->position());
    // Raised only after the lines above have used the old index. The third arrival makes it 3,
    // which leads to OpenClock.
    level_.armAfter(0.2, ++given_ < room_.placedTools.size() ? Stage::GiveComforts : Stage::OpenClock);
}

} // namespace bw::waking
