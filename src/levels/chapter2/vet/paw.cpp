/*
 * Treats the front paw in a popup: lotion is poured and wiped off with the wound, then cream is
 * dropped, rubbed in and bandaged. The open call expects the tray to be down and already holding
 * the lotion. Rubbing is the one stage without a tool, so it drags through the level directly and
 * the tray stays down until it is done. When the bandage is finished, the popup closes and onDone_
 * runs a second later.
 */
#include "levels/chapter2/vet/paw.h"

namespace bw::vet {
namespace {

constexpr Vec2 kSore{342, 448};
constexpr Vec2 kPatches[] = {{402, 427}, {401, 434}, {397, 434}};
/// The last ends over the tray.
constexpr Pass kRollPasses[] = {{{85, 373}, {444, 498}}, {{133, 279}, {550, 460}}, {{186, 201}, {315, 135}}};

} // namespace

Paw::Paw(Level& level, const Room& room, Kit& kit, Callback onDone)
    : level_(level), room_(room), kit_(kit), onDone_(std::move(onDone))
{
    Layer* popup = room.pawPopup;
    Gen.GetSprite(popup, numbered("WQF_250520_V5_HPPopup%d.png", game.CHARNO), kCentre);
    Gen.GetSprite(popup, "WQF_250520_V5_HPInj1.png", kSore);
    // Lies over the first wound picture at the same spot, so fading it uncovers that one.
    pawInjury2_ = Gen.GetSprite(popup, "WQF_250520_V5_HPInj2.png", kSore);
    pawDrop1_ = Gen.GetSprite(popup, "WQF_250520_V5_HPDrop1.png", kSore, {.opacity = 0});
    pawDrop2_ = Gen.GetSprite(popup, "WQF_250520_V5_HPDrop2.png", kSore, {.scale = 0.2, .visible = false});
    for (int number = 1; const Vec2 spot : kPatches)
        pawPatches_.push_back(
            Gen.GetSprite(popup, numbered("WQF_250520_V5_HPPato%d.png", number++), spot, {.opacity = 0}));
}

// The tray starts up after 0.5 seconds and takes another 0.5, so it stands still when the stage is
// armed at 1.2.
void Paw::open()
{
    room_.PopupOpen(room_.pawPopup);
    kit_.raise(0.5);
    level_.armAfter(1.2, Stage::PourLotion);
}

void Paw::pourLotion()
{
    const Action pour = [this] {
        level_.loopSound.start("WQF_250520_V2_WaterAddSFX.mp3");
        auto* stream = kit_.tool()->add<Particles>("WQF_250520_V5_TurpantinePar.plist");
        stream->setPosition({59, 233});
        // Cancels the bottle's own turn of -90, since the stream is its child.
        stream->setRotation(90);
        // The lotion needs 0.3 + 2.3 = 2.6 seconds to appear, exactly the wait before the sound
        // stops.
        pawDrop1_->run(wait(0.3), fadeIn(2.3));
    };
    const Action stop = [this] { level_.loopSound.stop(); };
    kit_.bringTip(sequence(moveTo(0.5, {489, 593}), rotateTo(0.3, -90), pour, wait(2.6), stop, kit_.burst(),
                           rotateTo(0.3, 0), kit_.putAway(), [this] { kit_.bringPanel(0.9); }));
}

void Paw::swab()
{
    kit_.carry([this] {
        if (!level_.tipMeets(level_.DropZone))
            return;
        // The wound fades with the lotion that is wiped away, a shade ahead of it.
        pawInjury2_->setOpacity(pawDrop1_->opacity() - 4);
        kit_.wipe(pawDrop1_);
    });
}

void Paw::drip()
{
    const Action drop = [this] { pawDrop2_->show(); };
    // putAway would arm a stage that has a tool, and RubPaw has none. So the tray is lowered by
    // hand, with the roll in it, and RubPaw is armed separately.
    kit_.bringTip(sequence(moveTo(0.5, {484, 451}), drop, squeeze(0.3), kit_.putBack(), kit_.burst(), [this] {
        kit_.bringPanel(0.7);
        kit_.lower(Stage::BringPawRoll);
        level_.armAfter(0.7, Stage::RubPaw);
    }));
}

void Paw::rubCream()
{
    // Nothing was carried, so nothing flies home; the probe is put away.
    const auto rest = [this] {
        level_.loopSound.stop();
        level_.TipProbe->setPosition(ParkPos);
        level_.rearm();
    };
    level_.carry({.onMove = [this](Vec2) { spreadCream(); }, .onRelease = rest});
}

// The cream grows from 0.2 to 0.9 in steps of 0.005, about 140 moves that count. At 0.7 percent a
// move the bar is then near 98, and finishRubbing fills it while the cream jumps to full size.
void Paw::spreadCream()
{
    if (!level_.tipMeets(level_.DropZone))
        return;
    kit_.rub(0.7);
    pawDrop2_->setScale(static_cast<float>(pawDrop2_->scale().x + 0.005));
    if (pawDrop2_->scale().x < 0.9)
        return;
    kit_.finishRubbing();
    pawDrop2_->setScale(1);
    // Brings up the roll that drip left in the lowered tray.
    kit_.raise();
    level_.armAfter(0.7, Stage::BringPawRoll);
}

void Paw::bringRoll()
{
    // Landing and tilting take 0.5 + 0.3 seconds, so taps are accepted once the roll is in
    // position.
    const Action armTaps = [this] { level_.armAfter(0.8, Stage::WrapPaw); };
    kit_.bringTip(sequence(armTaps, moveTo(0.5, {370, 561}), levelSound(kBandageSound), rotateTo(0.3, -30)));
}

void Paw::wrap()
{
    Sprite* roll = kit_.tool(Stage::BringPawRoll);
    const Pass& pass = kRollPasses[turnsMade_];
    const Action across = sequence(moveTo(0.3, pass.across), wait(0.2));
    PlayLevelSound(kWrapSound);
    pawPatches_[turnsMade_++]->run(fadeIn(0.5));
    if (turnsMade_ < pawPatches_.size()) {
        roll->run(across, moveTo(0.5, pass.back));
        level_.armAfter(1.2, Stage::WrapPaw);
    } else {
        // The tilt given in bringRoll is undone before the roll flies to its place in the tray.
        roll->run(across, rotateTo(0.3, 0), FlyHome(pass.back), kit_.burst(), [this] { close(); });
    }
}

void Paw::close()
{
    kit_.icon(Stage::BringPawRoll)->show();
    Gen.ShowSlot(room_.puppy, "R_l_f_patto");
    // WrapPaw has no tool, so the tray goes down for the last time and is left empty.
    kit_.lower(Stage::WrapPaw);
    level_.scheduleAfter(Kit::kLowering, [this] {
        room_.PopupClose(room_.pawPopup);
        level_.scheduleAfter(1.0, onDone_);
    });
}

} // namespace bw::vet
