#include "levels/bath_hair/hair_salon/washing.h"

#include "levels/bath_hair/hair_salon/curling.h"

#include <algorithm>

namespace bw::hair {
namespace {

constexpr Vec2 kDrops[] = {{310, 653}, {325, 703}, {386, 731}, {370, 655}, {446, 682},
                           {453, 731}, {515, 684}, {557, 705}, {554, 622}, {477, 633}};
constexpr int kDropsToDry = 9;

// Opacities.
constexpr int kRinsedFoam = 10;
constexpr int kThinFoam = 150;
constexpr int kDriedPerMove = 15;
constexpr int kLeastWetDrop = 36;

} // namespace

Washing::Washing(Salon& salon) : salon(salon)
{
    showerWater->setRotation(-50);
}

std::vector<Washing::Drop> Washing::addDrops()
{
    std::vector<Drop> added;
    for (const Vec2 position : kDrops)
        added.push_back({.water = Gen.GetSprite(&salon, "HSdrop.png", position, {.opacity = 0})});
    for (Drop& drop : added) {
        drop.wetRing =
            Gen.GetSprite(&salon, "white_ring.png", drop.water->position(), {.scale = 0.6, .visible = false});
        drop.wetRing->run(forever(rotateBy(2.0, 720)));
    }
    return added;
}

// The shampoo.

void Washing::touchShampoo(Vec2 point)
{
    if (salon.take(salon.tools.shampooTool, point))
        salon.hold(
            shampooInUse, {0, 0}, [this] { aimShampoo(); }, [this] { dropShampoo(); });
}

void Washing::aimShampoo()
{
    if (shampooInUse->contains({469, 752}) || shampooInUse->contains({405, 716}))
        squeezeShampoo();
}

void Washing::squeezeShampoo()
{
    const Action squeeze = sequence(scaleTo(0.5, 0.9), scaleTo(0.5, 1), wait(0.8));
    const Action fall = withSound("Orvan_drop.mp3", together(moveTo(1.0, {-10.58493, 42.080139}), fadeOut(1.0)));
    const Action drip = sequence(show(), fadeIn(0.5), fall, hide(), place({17.06308, 116.538879}), wait(0.3));

    salon.endDrag();
    shampooInUse->setPosition({492, 739});
    shampooInUse->run(wait(0.3), repeat(3, squeeze));
    shampooDrop->run(wait(0.3), repeat(3, drip));
    foam->run(wait(6.0), fadeIn(1.5));
    shampooInUse->run(wait(6.0), salon.flyHome(), hide(), [this] { salon.ScreenshotGate(); });
    salon.hintAfter(6.5, kShowerToolCue);
    salon.touchmanage(6.7);
    bubbleStream->run(wait(7.0), show());
    salon.stage = Stage::FetchShower;
}

void Washing::dropShampoo()
{
    salon.letGo(shampooInUse);
    salon.OneWayHand(kShampooCue);
}

// The shower.

void Washing::touchShowerTool(Vec2 point)
{
    if (!salon.take(salon.tools.showerTool, point, "panel_come.mp3"))
        return;
    showerHead->run(moveTo(1.0, {506, 983}, backInOut));
    salon.hintAfter(0.8, kShowerCue);
    salon.touchmanage(1.1);
    salon.stage = Stage::Rinse;
}

void Washing::touchShowerHead(Vec2 point)
{
    if (!salon.take(showerHead, point))
        return;
    salon.readySound("shower_new_1.mp3");
    salon.hold(
        showerHead, {-10, -150}, [this] { rinse(); }, [this] { dropShower(); });
}

void Washing::keepShowerClearOfTools()
{
    const Vec2 head = showerHead->position();
    const Vec2 tip = salon.TipProbe->position();
    showerHead->setPosition({head.x < 219 ? 220 : head.x, head.y < 666 ? 667 : head.y});
    salon.TipProbe->setPosition({std::max(tip.x, 209.0F), std::max(tip.y, 516.0F)});
}

void Washing::rinse()
{
    keepShowerClearOfTools();
    if (!salon.tipMeets(foam))
        return;
    salon.loopSound.resume();
    showerWater->show();
    foam->setOpacity(foam->opacity() - 1);
    for (const Drop& drop : drops)
        drop.water->setOpacity(drop.water->opacity() + 1);
    if (foam->opacity() <= kThinFoam)
        bubbleStream->hide();
    if (foam->opacity() <= kRinsedFoam)
        finishRinsing();
}

void Washing::finishRinsing()
{
    salon.endDrag();
    salon.loopSound.stop();
    salon.PuppyReaction(1.0);
    foam->setOpacity(0);
    for (const Drop& drop : drops)
        drop.water->setOpacity(255);
    showerWater->hide();
    showerHead->run(salon.flyHome(), wait(0.5), withSound("tool_back_to_place.mp3", moveTo(0.5, {506, 2183})));
    salon.tools.firstSetOut();
    salon.run(wait(2.0), [this] {
        salon.tools.secondSetCome();
        salon.hintAfter(0.8, kDryerCue);
        salon.touchmanage(1.1);
    });
    salon.stage = Stage::Dry;
}

void Washing::dropShower()
{
    salon.loopSound.stop();
    PlaySalonSound("return_tool.mp3");
    showerWater->hide();
    showerHead->run(salon.flyHome());
    salon.OneWayHand(kShowerCue);
    salon.touchmanage(0.6);
}

// The dryer.

void Washing::touchDryer(Vec2 point)
{
    if (!salon.take(salon.tools.dryerTool, point))
        return;
    salon.readySound("dryer_new.mp3");
    for (const Drop& drop : drops)
        drop.wetRing->setVisible(drop.water->opacity() > 0);
    salon.hold(
        dryerInUse, {-90, -20}, [this] { blow(); }, [this] { dropDryer(); });
}

void Washing::blow()
{
    for (const Drop& drop : drops) {
        if (drop.water->opacity() == 0 || !salon.tipMeets(drop.water))
            continue;
        salon.loopSound.resume();
        dryerAir->show();
        drop.water->setOpacity(drop.water->opacity() - kDriedPerMove);
        if (drop.water->opacity() < kLeastWetDrop)
            dryUp(drop);
        if (dropsDried == kDropsToDry)
            return finishDrying();
    }
}

void Washing::dryUp(const Drop& drop)
{
    ++dropsDried;
    drop.water->setOpacity(0);
    drop.wetRing->hide();
    salon.hints->Appriciation();
    PlaySalonSound("particles_sparkle12.mp3");
    salon.sparkle("okiconsnow.plist", drop.water->position(), 0.8);
}

void Washing::finishDrying()
{
    for (const Drop& drop : drops)
        drop.water->setOpacity(0);
    switchDryerOff();
    salon.putAway(dryerInUse);
    salon.PuppyReaction(1.0);
    salon.OneWayHand(Curling::cueFor(0));
    salon.stage = Stage::Curl;
}

void Washing::dropDryer()
{
    switchDryerOff();
    salon.letGo(dryerInUse);
    if (dropsDried == 0)
        salon.OneWayHand(kDryerCue);
}

void Washing::switchDryerOff()
{
    dryerAir->hide();
    for (const Drop& drop : drops)
        drop.wetRing->hide();
}

} // namespace bw::hair
