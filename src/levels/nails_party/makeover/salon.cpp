/*
 * Moves the dogs through the one chair and gives the visits their shared bar, hands and sounds.
 * Each visit admits its dog while it is being constructed, and from then on seated_ names the dog
 * that reactions and the walk out apply to. walkOut ends in onChairFree_, whose owner calls walkIn
 * for the next dog.
 */
#include "levels/nails_party/makeover/salon.h"

#include <utility>

namespace bw::party {
namespace {

constexpr Vec2 kChair{368, 172};
constexpr Vec2 kWaitingRoom{-400, 73};
constexpr Vec2 kWayOut{1200, 142};
constexpr float kBarY = 464;
constexpr Vec2 kBarAway{-200, kBarY};
constexpr std::string_view kIdle = "Normal_idle_eb";

} // namespace

Salon::Salon(SalonLevel& level, Callback onChairFree)
    : level(level), probe(Gen.GetSprite(&level, "CloseNormal.png", {538, 64}, {.z = 10, .visible = false})),
      onChairFree_(std::move(onChairFree)), background_(Gen.GetSprite(&level, "TQB_Salon_BG.png", kCentre)),
      side_(&level, kBarAway, 1, {5, 2}, {19, 352})
{
    side_.bar->setAnchor({0.1, 0});
}

Skeleton* Salon::admit(Dog dog)
{
    Skeleton* skeleton = addDog(&level, dog, seated_ ? kWaitingRoom : kChair, 1.13, kIdle);
    // Only the first call finds seated_ null, so the order in which the visits are constructed
    // decides who starts in the chair.
    if (!seated_)
        seated_ = skeleton;
    return skeleton;
}

void Salon::walkIn(Skeleton* dog)
{
    seated_ = dog;
    const auto setOff = [this] { level.loopSound.startOnce("zx_arm_move__.mp3"); };
    dog->run(wait(0.5), setOff, moveTo(1.0, kChair), [this] {
        level.loopSound.stop();
        Dog_Idel_Sound();
    });
}

void Salon::walkOut()
{
    seated_->run(wait(0.5), moveTo(1.5, kWayOut));
    // The walk takes 0.5 + 1.5 = 2 seconds, so the chair is reported free half a second after it
    // ends.
    level.scheduleAfter(2.5, onChairFree_);
}

void Salon::ChangeAnimation(Seconds delay)
{
    level.scheduleAfter(delay, [this] {
        if (photographsReactions)
            level.ScreenshotGate();
        level.loopSound.stop();
        Dog_Idel_Sound();
        seated_->playOnce("Idle_eb_happy");
        level.scheduleAfter(1.0, [this] { NormalAnimation(); });
    });
}

void Salon::NormalAnimation()
{
    seated_->loop(kIdle);
}

void Salon::ProgressBarCome() const
{
    side_.back->run(moveTo(0.2, {39, kBarY}, backOut));
}

void Salon::ProgressBarOut() const
{
    side_.bar->setPercent(0);
    side_.back->run(moveTo(0.2, kBarAway, backOut));
}

void Salon::pointAt(int index, const Node* target, Seconds delay) const
{
    hopHand(level.hints, index, target->position() + kHandAbove, delay);
}

void Salon::hideHands() const
{
    for (const int index : {1, 2, 3})
        level.hints->HideArrow2(index);
}

void Salon::sparkle(Vec2 position, Seconds delay) const
{
    level.hints->Particle("clean.plist", position, delay);
}

void Salon::keepSounding(const RubSound& sound)
{
    // The wait started below marks a sound still within its length. For a sound of 2.77 seconds,
    // the moves made in that time return here instead of restarting it.
    if (background_->runningActions() > 0)
        return;
    level.loopSound.stop();
    level.loopSound.startOnce(sound.file);
    background_->run(wait(sound.length));
}

void Salon::hush()
{
    level.loopSound.stop();
    // Without this the old wait would keep the next tool's first rubs silent.
    background_->stopActions();
}

} // namespace bw::party
