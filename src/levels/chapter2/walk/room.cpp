/*
 * Runs three errands one after another, with `delivered` as the index of the current one. A
 * thought bubble shows what is wanted, a touch on the object sends the puppy off, and one timed
 * sequence takes it through picking up, turning and delivering. Two skeletons share the part of
 * the puppy, walkPuppy on the way out and backPuppy on the way to the basket. Each delivery asks
 * for the next object, and the last one leads to the park.
 */
#include "levels/chapter2/walk/room.h"

#include "state/scene_directory.h"

namespace bw::walk {
namespace {

struct Thing {
    std::string_view slot;
    Vec2 onFloor;
    Vec2 inBasket;
};

constexpr std::array<Thing, 3> kThings{{
    {.slot = "Ball", .onFloor = {445, 96}, .inBasket = {41, 109}},
    {.slot = "Bottle", .onFloor = {94, 68}, .inBasket = {102, 113}},
    {.slot = "Juice-Bottle", .onFloor = {270, 205}, .inBasket = {109, 95}},
}};

constexpr Vec2 kPuppyHome{133, 538};
constexpr Vec2 kBeforeBasket{360, 544};
constexpr Seconds kEachWay = 3.0;

Sprite* addThoughtBubble(Node* layer, int number)
{
    // Starts at scale 0 and is anchored near its edge, so it grows out of that point and not from
    // its middle.
    Sprite* bubble = Gen.GetSprite(layer, "WQF_250520_V7_THinkP.png", {516, 833}, {.scale = 0, .anchor = {0.91, 0.05}});
    Gen.GetSprite(bubble, numbered("WQF_250520_V7_THinkO%d.png", number), Gen.GetCenter(bubble) + Vec2{0, 30});
    return bubble;
}

} // namespace

Room::Room(Level& owner) : level(owner)
{
    furnish();
    layOutErrands();
    walkPuppy = addPuppy("WQF_250520_p_%d_walk", "Idle_eb");
    backPuppy = addPuppy("WQF_250520_p_%d_walk_b", "Idle");
    backPuppy->hide();
    level.armAfter(0.7, Stage::AskForObject);
}

void Room::furnish()
{
    background = Gen.GetSprite(&level, "WQF_250520_V7_BGB.png", kCentre);
    Sprite* water = Gen.GetSprite(&level, "WQF_250520_V7_WaterA1.png", kCentre);
    water->run(forever(animate(0.3, numberedRange("WQF_250520_V7_WaterA%d.png", 1, 5))));
    Gen.GetSprite(&level, "WQF_250520_V7_BGU.png", kCentre);
    Gen.GetSprite(&level, "WQF_250520_V7_Carpet.png", {539, 573});
    Gen.GetSkeleton(&level, "WQF_250520_s_girl", {558, 505}, "Idle_eb");
}

void Room::layOutErrands()
{
    for (int number = 1; Errand & each : errands)
        each.thoughtBubble = addThoughtBubble(&level, number++);

    // Back of the basket, then the items, then its front: this order makes the items look as if
    // they lie inside. Their places are relative to the basket.
    Sprite* basket = Gen.GetSprite(&level, "WQF_250520_V7_BasketB.png", {365, 671});
    for (int number = 1; const Thing& thing : kThings) {
        Errand& each = errands[number - 1];
        each.slot = thing.slot;
        each.fetchObject = Gen.GetSprite(&level, numbered("WQF_250520_V7_Obj%d.png", number), thing.onFloor);
        each.basketItem =
            Gen.GetSprite(basket, numbered("WQF_250520_V7_BasketO%d.png", number), thing.inBasket, {.visible = false});
        ++number;
    }
    Gen.GetCentredSprite(basket, "WQF_250520_V7_BasketU.png");
}

Skeleton* Room::addPuppy(std::string_view namePattern, std::string_view animation)
{
    Skeleton* puppy = Gen.GetSkeleton(&level, numbered(namePattern, game.CHARNO), kPuppyHome, animation);
    // Hides all three things, so that the mouth is empty until pickUp() shows the one being
    // fetched.
    for (const Thing& thing : kThings)
        Gen.HideSlot(puppy, thing.slot);
    return puppy;
}

void Room::askForObject()
{
    // The object is armed only after the bubble has shrunk away. `delivered` doesn't change before
    // then, so errand() still means the same one.
    errand().thoughtBubble->run(PopupZoomIn(), wait(0.5), uiSound("ZoomOut1.mp3"), scaleTo(0.5, 0), [this] {
        Gen.SetScaleInstruction(&level, errand().fetchObject->position());
        errand().fetchObject->setOpacity(OpArmed);
    });
}

void Room::touchBegan(Vec2 point)
{
    // The count must be tested first: after the third delivery it is 3, and errand() would throw,
    // as it uses at().
    if (delivered < errands.size() && level.pick(errand().fetchObject, point))
        fetch();
}

void Room::fetch()
{
    walkPuppy->loop("Walk");
    // The sounds run beside the walk: the first at 2.8 seconds, just before the pick-up at 3, the
    // second at 6.1, shortly before the delivery at 6.5.
    walkPuppy->run(wait(2.8), levelSound("WQF_250520_Dog1SFX.mp3"), wait(3.3), levelSound("WQF_250520_Dog2SFX.mp3"));
    walkPuppy->run(
        moveTo(kEachWay, errand().fetchObject->position()), [this] { pickUp(); }, wait(0.5), [this] { turnToBasket(); },
        wait(kEachWay), [this] { deliver(); });
}

void Room::pickUp()
{
    errand().fetchObject->hide();
    walkPuppy->loop("Idle_eb");
    Gen.ShowSlot(walkPuppy, errand().slot);
    Gen.ShowSlot(backPuppy, errand().slot);
    // Placed while still hidden, so the swap half a second later happens on the spot.
    backPuppy->setPosition(errand().fetchObject->position());
}

void Room::turnToBasket()
{
    walkPuppy->hide();
    Gen.HideSlot(walkPuppy, errand().slot);
    backPuppy->show();
    backPuppy->loop("Walk");
    // Takes as long as the last wait in fetch(), so deliver() runs as the puppy reaches the
    // basket. Change both together.
    backPuppy->run(moveTo(kEachWay, kBeforeBasket));
}

void Room::deliver()
{
    errand().basketItem->show();
    Gen.HideSlot(backPuppy, errand().slot);
    backPuppy->hide();
    // The next errand starts from home again, though the puppy was last seen at the basket.
    walkPuppy->setPosition(kPuppyHome);
    walkPuppy->show();
    // Raised only after errand() has been used for this delivery, as it would mean the next one
    // from here on.
    if (++delivered < errands.size())
        level.armAfter(0.2, Stage::AskForObject);
    else
        setOff();
}

void Room::setOff()
{
    level.PlayLevelComplete();
    background->run(wait(2.0), [] {
        // Set before the scene is created: RView7 is entered again, this time with the park as its
        // scene number.
        game.RSCENE_NO = kPark;
        engine().scenes.replace(CreateScene("RView7"), 0.5);
    });
}

} // namespace bw::walk
