/*
 * Tracks six sores through a small state machine and lets the carried tool push them along it:
 * Thorn, Drop, Plaster, None. Move handlers look for a sore under the tool's tip that needs the
 * current care, advance its state and change the puppy's picture. When no sore needs that care any
 * more, the tool goes away and the next one comes. The last plaster starts the clock, after which
 * the wounds vanish and the X-ray stage is armed.
 */
#include "levels/chapter2/vet/first_aid.h"

#include <algorithm>

namespace bw::vet {
namespace {

constexpr std::string_view kPluckSound = "WQF_250520_V5_PluckerSFX.mp3";
// The plate is made at x = -392, so this slide brings it to 108.
constexpr Vec2 kPlateSlide{500, 0};
/// The thorns stick in the first three.
constexpr Vec2 kSoreSpots[kSores] = {{291, 566}, {364, 454}, {510, 514}, {512, 397}, {362, 561}, {495, 770}};
constexpr Vec2 kOnThePlate[kThorns] = {{66, 53}, {104, 63}, {145, 56}};

} // namespace

FirstAid::FirstAid(Level& level, const Room& room, Kit& kit)
    : level_(level), room_(room), kit_(kit), plate_(Gen.GetSprite(&level, "WQF_250520_V5_Plate.png", {-392, 291}))
{
    // Numbers start at 1 because they also name the puppy's slots, such as Spike_1. Sores 1 to 3
    // begin with a thorn, the others are ready for a drop.
    for (int number = 1; const Vec2 spot : kSoreSpots) {
        sores_.push_back({number, Gen.GetHitBox(&level, spot), number <= kThorns ? Care::Thorn : Care::Drop});
        ++number;
    }
    for (const Vec2 spot : kOnThePlate)
        plateSpikes_.push_back(Gen.GetSprite(plate_, "WQF_250520_V5_Spike.png", spot, {.visible = false}));
    kit.tool(Stage::PluckThorns)->bringToFront();

    Sprite* clock = Gen.GetSprite(room.clockPopup, "WQF_250520_V5_Clock.png", kCentre);
    clockHand_ = Gen.GetSprite(clock, "WQF_250520_V5_ClockSpike.png", {161, 161}, {.anchor = {0.54, 0.14}});
}

// Relies on the order of Care: the least advanced sore wins, and among equals the first. Once sore
// 1 has lost its thorn, sore 2 is the minimum, so the answer is {364, 454}.
Vec2 FirstAid::nextSpot() const
{
    return std::ranges::min(sores_, {}, &Sore::needs).mark->position();
}

// The pointer leads into sores_, which must not grow or shrink after the constructor: plasterSore
// keeps one for the length of a flight.
FirstAid::Sore* FirstAid::underTip(Care need)
{
    const auto found = std::ranges::find_if(
        sores_, [&](const Sore& sore) { return sore.needs == need && level_.tipMeets(sore.mark); });
    return found == sores_.end() ? nullptr : &*found;
}

bool FirstAid::anyNeeds(Care need) const
{
    return std::ranges::count(sores_, need, &Sore::needs) > 0;
}

// Thorns.

void FirstAid::bringPlate()
{
    // 0.9 seconds is also the delay after which TraySwap raises the tray.
    plate_->run(wait(0.9), enter(kPlateSlide));
}

void FirstAid::pluckThorns()
{
    // letTweezersGo may have armed FinishThorn, a stage without a tool. The kit finds tools by
    // stage, so the stage is set back before it is asked.
    level_.stage = Stage::PluckThorns;
    kit_.carry([this] { moveTweezers(); }, [this] { letTweezersGo(); });
}

// The tweezers hold one thorn at a time: while heldThorn_ is set, only the plate matters. A sore
// moves on to Drop when plucked, so the check for remaining thorns has to wait until the held one
// is laid down.
void FirstAid::moveTweezers()
{
    if (heldThorn_) {
        if (level_.tipMeets(plate_))
            layThornDown();
    } else if (Sore* sore = underTip(Care::Thorn)) {
        sore->needs = Care::Drop;
        heldThorn_ = plateSpikes_[sore->number - 1];
        PlayLevelSound(kPluckSound);
        Gen.HideSlot(room_.puppy, numbered("Spike_%d", sore->number));
        kit_.tool()->setTexture("WQF_250520_V5_UseTool31.png");
    }
}

void FirstAid::layThornDown()
{
    heldThorn_->show();
    heldThorn_ = nullptr;
    kit_.tool()->setTexture("WQF_250520_V5_UseTool3.png");
    PlayLevelSound(kPluckSound);
    if (anyNeeds(Care::Thorn))
        return;
    level_.burst(platePlace());
    level_.endDrag();
    kit_.tool()->run(kit_.putAway(), [this] { plate_->run(wait(0.2), leave(-kPlateSlide)); });
}

// With a thorn in hand the tweezers wait beside the puppy instead of going home. The move takes
// 0.5 seconds, so they are at rest when FinishThorn is armed after 0.7.
void FirstAid::letTweezersGo()
{
    if (!heldThorn_)
        return kit_.letGo();
    kit_.tool()->run(moveTo(0.5, {552, 385}));
    level_.armAfter(0.7, Stage::FinishThorn);
}

// Drops and plasters.

void FirstAid::dripOnSores()
{
    kit_.carry([this] { moveDropper(); });
}

void FirstAid::moveDropper()
{
    // The tip may touch several sores in one move. The loop ends because a treated sore no longer
    // needs a drop.
    while (Sore* sore = underTip(Care::Drop)) {
        sore->needs = Care::Plaster;
        kit_.tool()->run(squeeze(0.2));
        Gen.ShowSlot(room_.puppy, numbered("Drop_%d", sore->number));
    }
    if (anyNeeds(Care::Drop))
        return;
    level_.endDrag();
    kit_.tool()->run(kit_.burst(), kit_.putAway());
}

void FirstAid::plasterSore()
{
    kit_.carry([this] {
        if (Sore* sore = underTip(Care::Plaster)) {
            level_.endDrag();
            // Marked before the plaster lands, so nextSpot already passes over this sore.
            sore->needs = Care::None;
            kit_.tool()->run(FlyHome(sore->mark->position()), [this, sore] { stickPlaster(*sore); });
        }
    });
}

void FirstAid::stickPlaster(const Sore& sore)
{
    PlayLevelSound(kBandageSound);
    Gen.ShowSlot(room_.puppy, numbered("Bandege_%d", sore.number));
    // The tray stays up between plasters; only the icon comes back for the next one.
    kit_.icon()->show();
    if (anyNeeds(Care::Plaster))
        level_.armAfter(0.2, Stage::PlasterSores);
    else
        waitForHealing();
}

void FirstAid::waitForHealing()
{
    const Action tick = [this] {
        room_.puppy->setSlotsAlpha("Drop_%d", 1, kSores, 0);
        level_.loopSound.start("WQF_250520_V5_TimerSFX.mp3");
    };
    const Action ring = [this] {
        level_.loopSound.stop();
        room_.PopupClose(room_.clockPopup);
    };
    room_.PopupOpen(room_.clockPopup);
    clockHand_->run(wait(0.5), tick, rotateBy(2.0, 360), ring, kit_.burst(), wait(0.5), kit_.burst(),
                    [this] { heal(); });
    // The tray changes tools behind the clock. It starts down at 0.5 seconds and needs 0.7, well
    // before heal raises it again after 3 seconds or more.
    level_.scheduleAfter(0.5, [this] { kit_.lower(Stage::Xray); });
}

void FirstAid::heal()
{
    room_.puppy->setSlotsAlpha("Bandege_%d", 1, kSores, 0);
    room_.puppy->setSlotsAlpha("scratch_%d", 1, 3, 0);
    room_.puppy->setSlotsAlpha("Injury_%d", 1, 3, 0);
    kit_.raise(0, backIn);
    level_.armAfter(0.2, Stage::Xray);
}

} // namespace bw::vet
