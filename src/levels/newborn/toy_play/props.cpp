#include "levels/newborn/toy_play/props.h"

namespace bw::toy_play {
namespace {

struct Cloud {
    Vec2 start{};
    float exitX = 0;
    Seconds drift = 0;
    float reentryX = 0;
    Seconds rest = 0;
};

constexpr Cloud kClouds[] = {
    {.start = {78, 1087}, .exitX = -1100, .drift = 24, .reentryX = 1078, .rest = 9},
    {.start = {228, 947}, .exitX = -900, .drift = 22, .reentryX = 1228, .rest = 7},
    {.start = {373, 1093}, .exitX = -700, .drift = 20, .reentryX = 1373, .rest = 5},
    {.start = {570, 923}, .exitX = -400, .drift = 18, .reentryX = 1577, .rest = 3},
    {.start = {728, 1084}, .exitX = -200, .drift = 16, .reentryX = 1728, .rest = 2},
};

constexpr Vec2 kWand{399, 343};

} // namespace

Action unevenPulse(float shortest, float longest)
{
    const Seconds shrinking = engine().randomReal(shortest, longest);
    const Seconds growing = engine().randomReal(shortest, longest);
    return forever(scaleTo(shrinking, 0.95), scaleTo(growing, 1.0));
}

Sprite* addGarden(Node* layer)
{
    Sprite* background = Gen.GetSprite(layer, "KVD_120621_V7BG.png", kCentre);
    for (const Cloud& cloud : kClouds) {
        Sprite* sprite = Gen.GetSprite(layer, "KVD_120621_V7Cloud.png", cloud.start);
        const float y = cloud.start.y;
        sprite->run(unevenPulse(0.5, 0.7));
        sprite->run(forever(moveTo(cloud.drift, {cloud.exitX, y}), place({cloud.reentryX, y}), wait(cloud.rest)));
    }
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
        bubble->run(wait(turn), place(kWand), rise, [bubble] { bubble->setScale(0); });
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
