/*
 * Drives a visit from thumbnail to thumbnail. A tap on the one numbered ready_ takes that tool:
 * tool() describes it, held_ keeps the description, and each move of the finger places the sprite
 * and the probe before calling the tool's onMove. A drag ends either in letGo, which offers the
 * same tool again, or in finishRubbing, which moves on to the next or ends the visit after the
 * third. Both go through putDown, so sound, hands and particles are cleared either way.
 */
#include "levels/nails_party/makeover/tool_visit.h"

#include <utility>

namespace bw::party {

ToolVisit::ToolVisit(Salon& salon, Dog who, const std::array<std::string_view, 3>& thumbImages)
    : Visit(salon, who),
      thumbs_(&level, {{thumbImages[0], kFirstThumb}, {thumbImages[1], kSecondThumb}, {thumbImages[2], kThirdThumb}})
{
}

Sprite* ToolVisit::addTool(std::string_view image, Vec2 home, int z)
{
    return Gen.GetSprite(&level, image, home, {.z = z, .visible = false});
}

Particles* ToolVisit::addSpray(Node* parent, std::string_view file, Vec2 position, int z)
{
    Particles* spray = addParticles(parent, file, position, z);
    spray->setDuration(-1);
    return spray;
}

void ToolVisit::begin(Seconds delay)
{
    thumbs_.comeIn(delay, [this] {
        ArrowHand();
        level.touchmanage(0.2);
    });
}

void ToolVisit::end(Seconds delay)
{
    thumbs_.goOut(delay, [this] { salon.walkOut(); });
}

void ToolVisit::ArrowHand() const
{
    salon.pointAt(ready_, thumbs_.button(ready_), 0.2);
}

// Taking and putting down.

void ToolVisit::touchBegan(Vec2 point)
{
    if (thumbs_.button(ready_)->contains(point))
        take();
}

void ToolVisit::take()
{
    // held_ stays filled after the tool is put down, because the flight home still reads its
    // sprite and home. It is replaced only here, never while one of its own callbacks is running.
    held_ = tool(ready_);
    // PartyView passes on no taps while this is set, so a second finger cannot take the tool
    // again.
    level.busy = true;
    if (held_.clicks)
        PlaySalonSound(kPickSound);
    if (!held_.hum.empty())
        level.loopSound.start(held_.hum);
    if (held_.fillsBar)
        salon.ProgressBarCome();
    held_.sprite->setPosition(held_.home);
    held_.sprite->show();
    salon.hideHands();
    held_.onTaken();

    const auto follow = [this](Vec2 finger) {
        held_.sprite->setPosition(finger + held_.grip);
        salon.probe->setPosition(finger + held_.tip);
        held_.onMove();
    };
    level.carry({.onMove = follow, .onRelease = [this] { letGo(); }});
}

void ToolVisit::putDown()
{
    level.endDrag();
    salon.hush();
    salon.hideHands();
    if (held_.onPutDown)
        held_.onPutDown();
}

void ToolVisit::letGo()
{
    putDown();
    PlaySalonSound("return_tool.mp3");
    // Neither ready_ nor the bar is changed, so the work done so far is kept.
    held_.sprite->run(flyHome(), [this] { ArrowHand(); });
    level.touchmanage(0.5);
}

Action ToolVisit::flyHome() const
{
    return sequence(moveTo(0.5, held_.home, backIn), hide());
}

// Rubbing.

bool ToolVisit::rub(const Rub& work)
{
    salon.hideHands();
    salon.keepSounding(work.sound);
    const double alpha = dog->slotAlpha(work.slot);
    // Wiping from 1 down to 0.01 in steps of 0.005 takes about 198 moves, which at 0.5 each bring
    // the bar to about 99.
    if (work.adds ? alpha > 0.99 : alpha <= 0.01)
        return true;
    dog->setSlotAlpha(work.slot, static_cast<float>(alpha + (work.adds ? 0.005 : -0.005)));
    salon.fillBar(0.5);
    return false;
}

void ToolVisit::finishRubbing(Vec2 sparkleAt)
{
    putDown();
    salon.ProgressBarOut();
    // The number is copied now, because nextTool raises ready_ long before the flight of half a
    // second ends.
    const auto dim = [this, finished = ready_] { dimThumb(finished); };
    held_.sprite->run(flyHome(), dim);
    salon.sparkle(sparkleAt, 0.5);
    salon.ChangeAnimation(0.7);
    // ready_ stays at 3 here, since there is no fourth thumbnail to point at.
    if (ready_ == 3)
        return end(0.7);
    nextTool();
    level.scheduleAfter(0.7, [this] { ArrowHand(); });
    level.touchmanage(0.7);
}

ToolVisit::Tool ToolVisit::towel(const Sprite* face, std::string_view slot, Callback onTaken)
{
    return {.sprite = salon.towelCarry,
            .home = kThirdThumb,
            .grip = {0, 100},
            .fillsBar = true,
            .onTaken = std::move(onTaken),
            .onMove = [this, face, slot] {
                if (salon.towelCarry->meets(face) && rub({.slot = slot, .sound = {"towel_use.mp3", 2.77}}))
                    finishRubbing(kMuzzle);
            }};
}

} // namespace bw::party
