/*
 * Keeps the tools as sprites on the tray, of which at most the one at `offered_` is visible, and
 * arms, hides or exchanges that one. While the tray's own sprite is hidden, the level carries
 * another, and `putBack` ends by showing the first again. `offered_` only moves forward, so the
 * tools come in the order given.
 */
#include "levels/newborn/common/clinic_tray.h"

#include <cassert>

namespace bw {

ClinicTray::ClinicTray(LevelFrame& level, Vec2 position, Vec2 wayIn, std::span<const Tool> tools)
    : level_(level), wayIn_(wayIn), tray_(Gen.GetSprite(&level, "KVD_120621_V2Tray.png", position))
{
    // The list is still empty for the first tool alone, so only that one starts visible.
    for (const Tool& tool : tools)
        tools_.push_back(Gen.GetSprite(tray_, tool.image, tool.place, {.visible = tools_.empty()}));
    Gen.GetCentredSprite(tray_, "KVD_120621_V2TrayF.png");
}

void ClinicTray::comeIn()
{
    tray_->run(slideIn(wayIn_));
}

void ClinicTray::arm(Vec2 target)
{
    offered()->setOpacity(OpArmed);
    Gen.SetMoveInstruction(&level_, level_.placeOf(offered()), target);
}

bool ClinicTray::pick(Vec2 point)
{
    if (!level_.pick(offered(), point))
        return false;
    offered()->hide();
    return true;
}

Action ClinicTray::putBack()
{
    // The tool is captured now, so the one that was picked reappears even if `offered_` moves on
    // during the flight.
    return sequence(FlyHome(level_.placeOf(offered())), [tool = offered()] { tool->show(); });
}

void ClinicTray::TraySwap(Callback whileOut, Callback whenBack)
{
    tray_->run(fetchingNextTool(), std::move(whileOut), wait(0.2), slideIn(wayIn_), std::move(whenBack));
}

Action ClinicTray::fetchingNextTool()
{
    assert(offered_ + 1 < tools_.size());
    const auto changeTools = [this] {
        offered()->hide();
        ++offered_;
        offered()->show();
    };
    return sequence(wait(0.2), goOut(), changeTools);
}

} // namespace bw
