/*
 * Turns a table of tools into sprites and supplies the steps shared by the treatments. A stage's
 * tool is carried until a probe meets the drop zone; then its landing sequence runs, and putAway
 * usually ends it by flying home and calling TraySwap. That lowers the tray, changes the icon,
 * raises the tray and arms the next stage. The icon is hidden while its tool is out, so whoever
 * skips putBack has to deal with the icon. Lookups by stage throw for a stage that has no row in
 * the table.
 */
#include "levels/chapter2/vet/kit.h"

namespace bw::vet {
namespace {

constexpr std::string_view kDropper = "WQF_250520_V5_UseTool4.png";
constexpr std::string_view kSwab = "WQF_250520_V5_UseTool9.png";
constexpr std::string_view kScrew = "WQF_250520_V5_Screw1.png";
constexpr std::string_view kRoll = "WQF_250520_V5_UseTool18.png";

// A row may stop early, and what it leaves out keeps these defaults: no tip offset, a plain look
// and the usual place in the tray.
struct ToolRow {
    Stage stage{};
    std::string_view icon;
    std::string_view carried;
    Vec2 tip{0, 0};
    Look look{};
    Vec2 inTray{315, 119};
};

// The rows go into a map sorted by Stage, so the enum's order, not this one, decides which tool is
// next. Tools that share a picture still get their own sprites. A stage listed twice would keep
// only its later row.
constexpr ToolRow kTools[] = {
    {Stage::Listen, "WQF_250520_V4_Tool1.png", "WQF_250520_V5_UseTool1.png", {0, 50}, {.anchor = {0.34, 0.942}}},
    {Stage::TakeTemperature, "WQF_250520_V4_Tool2.png", "WQF_250520_V5_UseTool2.png", {109, 58}},
    {Stage::PluckThorns, "WQF_250520_V4_Tool3.png", "WQF_250520_V5_UseTool3.png", {-104, 117}},
    {Stage::DripOnSores, "WQF_250520_V4_Tool4.png", kDropper, {-113, 0}},
    {Stage::PlasterSores, "WQF_250520_V4_Tool5.png", "WQF_250520_V5_UseTool5.png"},
    {Stage::Xray, "WQF_250520_V4_Tool6.png", "WQF_250520_V5_XrayBck.png"},
    {Stage::Inject, "WQF_250520_V4_Tool7.png", "WQF_250520_V5_Injec4.png"},
    {Stage::DripOnLeg, "WQF_250520_V4_Tool4.png", kDropper, {-113, 0}},
    {Stage::SwabLeg, "WQF_250520_V4_Tool8.png", kSwab},
    {Stage::MarkLine, "WQF_250520_V4_Tool9.png", "WQF_250520_V5_UseTool10.png", {}, {.rotation = 20}},
    {Stage::CutLine, "WQF_250520_V4_Tool10.png", "WQF_250520_V5_UseTool11.png", {}, {.rotation = 60}},
    {Stage::ShowBone, "WQF_250520_V4_Tool11.png", "WQF_250520_V5_UseTool12.png", {}, {.rotation = 20}},
    {Stage::FitPlate, "WQF_250520_V4_Tool12.png", "WQF_250520_V5_LPPlate.png"},
    {Stage::FirstScrew, "WQF_250520_V4_Tool13.png", kScrew, {}, {}, {169, 140}},
    {Stage::SecondScrew, "WQF_250520_V4_Tool13.png", kScrew, {}, {}, {411, 140}},
    {Stage::DriveScrews, "WQF_250520_V4_Tool14.png", "WQF_250520_V5_UseTool16.png"},
    {Stage::BringNeedle, "WQF_250520_V4_Tool15.png", "WQF_250520_V5_UseTool17.png"},
    {Stage::BringLegRoll, "WQF_250520_V4_Tool16.png", kRoll, {}, {}, {315, 135}},
    {Stage::PourLotion, "WQF_250520_V4_Tool17.png", "WQF_250520_V5_UseTool19.png", {}, {}, {315, 165}},
    {Stage::SwabPaw, "WQF_250520_V4_Tool8.png", kSwab},
    {Stage::DripOnPaw, "WQF_250520_V4_Tool4.png", kDropper},
    {Stage::BringPawRoll, "WQF_250520_V4_Tool16.png", kRoll, {}, {}, {315, 135}},
};

constexpr Vec2 kTrayRise{0, 500};
constexpr Vec2 kPanelRise{0, 900};

Vec2 raisedTray()
{
    return {386, 93 - game.ToolPosI5};
}

} // namespace

Action enter(Vec2 offset)
{
    return sequence(uiSound("entry_sfx.mp3"), slideIn(offset));
}

Action leave(Vec2 offset)
{
    return sequence(uiSound("exit_sfx.mp3"), slideOut(offset));
}

Action squeeze(Seconds length)
{
    return sequence(levelSound(kDripSound), showImage("WQF_250520_V5_UseTool41.png"), wait(length),
                    showImage(kDropper));
}

// The tray is made 500 below its raised place. Members are set up in the order the class declares
// them: addTools needs level_ and toolTray_, so both must stay declared before tools_.
Kit::Kit(Level& level)
    : level_(level), toolTray_(Gen.GetSprite(&level, "WQF_250520_V4_Tray.png", raisedTray() - kTrayRise)),
      panel_(&level, {434, game.ToolPosI5 + 1850}, 0)
{
    offer(Stage::Listen);
    raise();
}

std::map<Stage, Kit::Tool> Kit::addTools() const
{
    std::map<Stage, Tool> tools;
    for (const ToolRow& row : kTools)
        tools[row.stage] = {Gen.GetSprite(toolTray_, row.icon, row.inTray),
                            Gen.GetSprite(&level_, row.carried, ParkPos, row.look), row.tip};
    return tools;
}

// Turns the icon's place within the tray into a place in the level: the raised tray's position,
// less the tray's centre, plus the icon's own position.
Vec2 Kit::home() const
{
    // Not where the icon is just now: a tool may be let go before its tray has risen.
    return raisedTray() - Gen.GetCenter(toolTray_) + icon()->position();
}

// Carrying.

void Kit::carry(Callback onMove, Callback onRelease)
{
    // Stays hidden until putBack, or the caller, shows it again.
    icon()->hide();
    level_.carry({.carried = tool(),
                  .tipOffset = tools_.at(level_.stage).tip,
                  .onMove = [moved = std::move(onMove)](Vec2) { moved(); },
                  .onRelease = onRelease ? std::move(onRelease) : Callback([this] { letGo(); })});
}

void Kit::bringTip(const Action& landing)
{
    bring(level_.TipProbe, landing);
}

void Kit::bringWhole(const Action& landing)
{
    bring(tool(), landing);
}

void Kit::bring(const Node* probe, const Action& landing)
{
    carry([this, probe, landing] {
        if (!probe->meets(level_.DropZone))
            return;
        // Ending the drag first keeps further moves from starting the landing twice.
        level_.endDrag();
        tool()->run(landing);
    });
}

// Arms the same stage again, so the tool can be picked up for another try. The sound is stopped
// because rubbing may have left it looping.
void Kit::letGo()
{
    level_.loopSound.stop();
    tool()->run(putBack());
    level_.rearm();
}

// Steps of a tool's sequence.

Action Kit::burst() const
{
    // The drop zone is read when the step runs, not when the sequence is built.
    return [this] { level_.burst(level_.DropZone->position()); };
}

// Home and icon are looked up when the sequence is built, so build it while the tool's own stage
// is current.
Action Kit::putBack() const
{
    return sequence(FlyHome(home()), [inTray = icon()] { inTray->show(); });
}

// Here the stage is read only when the step runs, and must still be the tool's own. There has to
// be a later stage with a tool: after the last one, upper_bound yields nothing to read.
Action Kit::putAway()
{
    return sequence(putBack(), [this] { TraySwap(tools_.upper_bound(level_.stage)->first); });
}

// Rubbing.

void Kit::bringPanel(Seconds delay) const
{
    panel_.back->run(wait(delay), enter(-kPanelRise));
}

void Kit::rub(double percent) const
{
    level_.loopSound.start("WQF_250520_V2_TowelRub.mp3");
    panel_.bar->gain(percent);
}

// Fills the bar whatever the moves added up to, and empties it once the panel is out of view,
// ready for the next rubbing.
void Kit::finishRubbing() const
{
    level_.loopSound.stop();
    level_.burst(level_.DropZone->position());
    level_.endDrag();
    panel_.bar->setPercent(100);
    panel_.back->run(leave(kPanelRise), [this] { panel_.bar->setPercent(0); });
}

// From full opacity, 255, it takes 123 moves to get down to 9, which ends the wiping. By then the
// bar has gained 123 times 0.78, about 96 percent, and finishRubbing supplies the rest.
bool Kit::wipe(Sprite* lotion)
{
    rub(0.78);
    lotion->setOpacity(lotion->opacity() - 2);
    if (lotion->opacity() > 10)
        return false;
    lotion->setOpacity(0);
    finishRubbing();
    tool()->run(putAway());
    return true;
}

// The tray.

void Kit::TraySwap(Stage next)
{
    // Both run on the tray at the same time. The rise waits 0.9 seconds, until the tray is down
    // and the icon changed, and ends at 1.4, just as the next stage is armed.
    lower(next);
    raise(kLowering + 0.2);
    level_.armAfter(1.4, next);
}

// The move is relative, so raises and lowerings must alternate; a second raise would leave the
// tray 500 too high.
void Kit::raise(Seconds delay, Easing easing) const
{
    toolTray_->run(wait(delay), uiSound("entry_sfx.mp3"), moveBy(0.5, kTrayRise, easing));
}

void Kit::lower(Stage next)
{
    toolTray_->run(wait(0.2), leave(-kTrayRise), [this, next] { offer(next); });
}

void Kit::offer(Stage stage)
{
    // A stage without a tool matches no icon, which leaves the tray empty.
    for (const auto& [owner, each] : tools_)
        each.icon->setVisible(owner == stage);
    // Both screws are placed in one visit of the tray, with no swap between them.
    if (stage == Stage::FirstScrew)
        icon(Stage::SecondScrew)->show();
}

} // namespace bw::vet
