#include "levels/newborn/toy_play/props.h"

#include "toolkit/clouds.h"

namespace bw::toy_play {
namespace {

constexpr Vec2 kWand{399, 343};
/// Where a bubble that has risen to the top is put away, shrunk to nothing.
constexpr Vec2 kBubbleGone{530, 375};

} // namespace

Sprite* addGarden(Node* layer)
{
    constexpr Vec2 kListMiddle{85, 285};
    Sprite* background = Gen.GetSprite(layer, "KVD_120621_V7BG.png", kCentre);
    // The chevrons above and below the toy list say that it scrolls. They are not drawn into the background,
    // which find-the-bone shares without the list.
    Gen.GetSprite(layer, "KVD_120621_V7ListChevrons.png", kListMiddle);
    addDriftingClouds(layer, "KVD_120621_V7Cloud.png");
    return background;
}

Sprite* addCar(Node* layer)
{
    Sprite* car = Gen.GetSprite(layer, "KVD_120621_V7Car.png", {510, 39}, {.visible = false});
    car->run(forever(moveBy(1.0, {-100, 0}), moveBy(1.0, {100, 0})));
    for (const Vec2 axle : {Vec2{79, 29}, Vec2{208, 29}})
        Gen.GetSprite(car, "KVD_120621_V7CarWheel.png", axle)->run(forever(rotateBy(1.0, -360), rotateBy(1.0, 360)));
    return car;
}

Radio::Radio(Node* layer, Skeleton* puppy)
    : sprite_(Gen.GetSprite(layer, "KVD_120621_V7Radio.png", {620, 28})),
      RadioAnim(puppy, {"Random_1", "Random_2", "Lughf"})
{
    for (const std::string& file : numberedRange("KVD_20419_VQ%d.plist", 1, 4)) {
        notes_.push_back(layer->add<Particles>(file));
        notes_.back()->setPosition(sprite_->position());
    }
    switchOff();
}

void Radio::switchOn()
{
    sprite_->show();
    for (Particles* notes : notes_)
        notes->restart();
    RadioAnim.start(2.0);
}

void Radio::switchOff()
{
    sprite_->hide();
    for (Particles* notes : notes_)
        notes->stop();
    RadioAnim.stop();
}

Bubbles::Bubbles(Node* layer) : layer_(layer)
{
    for (Sprite*& bubble : bubbles_)
        bubble = Gen.GetSprite(layer, "KVD_20419_VQBubbel.png", kWand, {.scale = 0});
    banner_ = Gen.GetSprite(layer, "KVD_20419_VQPopTheBubble.png");
}

void Bubbles::blow()
{
    Gen.ObjEntryEffect(banner_, {384, 75}, Side::Bottom, 0.5, 0);
    banner_->run(wait(1.0), [this] { Gen.ObjExitEffect(banner_, Side::Bottom, 0.5, 0); });

    const Action rise = together(scaleTo(0.5, 1.0), moveTo(5.0, kWand + Vec2{0, 1000}));
    Seconds turn = 0;
    for (Sprite* bubble : bubbles_) {
        turn += 1.0;
        // Each starts from the wand, even if it was still in the air from the show before.
        bubble->run(wait(turn), place(kWand), rise, place(kBubbleGone), [bubble] { bubble->setScale(0); });
    }
}

void Bubbles::popAt(Vec2 point)
{
    for (Sprite* bubble : bubbles_) {
        if (bubble->scale().x != 1 || !bubble->contains(point))
            continue;
        bubble->setScale(0);
        auto* droplets = layer_->add<Particles>("KVD_20419_VQ_BubbleBust.plist");
        droplets->setPosition(point);
        droplets->setZ(10);
        PlayLevelSound("KVD_20419_VQBust.mp3");
    }
}

} // namespace bw::toy_play
