/*
 * Builds the bedroom and keeps pointers to the things that later steps move, hide or rub away.
 * Things on the layer are given no z, so the order of the constructor's calls settles what covers
 * what, and moving a call changes the picture.
 */
#include "levels/newborn/bedroom/room.h"

#include "engine/text.h"

namespace bw::bedroom {
namespace {

constexpr Vec2 kLitterPlaces[] = {{63, 425}, {426, 445}, {241, 372}, {330, 220}, {521, 405}, {635, 344}};
constexpr Vec2 kPuddlePlaces[] = {{98, 488}, {48, 248}, {122, 296}, {296, 437}, {99, 346}};
constexpr Vec2 kSmudgePlaces[] = {{618, 497}, {162, 681}, {604, 148}};
constexpr Vec2 kWebPlaces[] = {{397, 245}, {577, 632}, {480, 850}};

/// Adds the next picture of a numbered family.
void addPatch(Node* layer, Room::Dirt& dirt, std::string_view pattern, Vec2 position)
{
    // The number comes from the list's length: an empty list gives picture 1, and the next call
    // picture 2. The order of the calls thus fixes both the picture and the hint's path.
    dirt.push_back(Gen.GetSprite(layer, numbered(pattern, static_cast<int>(dirt.size()) + 1), position));
}

} // namespace

Sprite* addClockHand(Node* parent, Vec2 pivot, float rotation)
{
    // The anchor lies near the hand's lower end and sits on `pivot`, so that turning the sprite
    // swings its long end.
    return Gen.GetSprite(parent, "KVD_120621_V1ClockArrow.png", pivot, {.anchor = {0.5, 0.1}, .rotation = rotation});
}

Room::Room(Node* layer)
{
    Gen.GetSprite(layer, "KVD_120621_V1BG.png", kCentre);
    addWallClock(layer);
    roomMother = Gen.GetSkeleton(layer, kMother, {127, 540}, "Idle_eb", {.scale = 0.4});
    door = Gen.GetSprite(layer, kClosedDoor, {141, 679});
    // Litter goes in at three depths: piece 3 under the mat, 2 and 4 on the mat but under the bed,
    // and the rest over everything.
    addLitter(layer, {3});
    Gen.GetSprite(layer, "KVD_120621_V1Mat.png", kCentre);
    addLitter(layer, {2, 4});
    addBed(layer);
    addPatch(layer, dust, "KVD_120621_V1BroomDust%d.png", {145, 470});
    addPatch(layer, dust, "KVD_120621_V1BroomDust%d.png", {90, 102});
    lamp = Gen.GetSprite(layer, "KVD_120621_V1Lamp2.png", {480, 880});
    // A child of the lamp, so its position is counted from the lamp and it moves with it.
    lampLight = Gen.GetSprite(lamp, "KVD_120621_V1LampLight.png", {82, -160});
    grime.push_back(Gen.GetSprite(layer, "KVD_120621_V1Brick.png", {324, 934}));
    addSmudgesAndWebs(layer);
    addPuddles(layer);
    addLitter(layer, {1, 5, 6});
}

void Room::addWallClock(Node* layer)
{
    // The parts below are children of this sprite: their positions are in its full-size measure,
    // and its scale of 0.2 shrinks them too.
    wallClock = Gen.GetSprite(layer, "KVD_120621_V1ClockB.png", {359, 686}, {.scale = 0.2});
    Gen.GetSprite(wallClock, "KVD_120621_V1ClockLine.png", {212, 443}, {.z = -1});
    // The hands start at -90 and 90, as they do in the big clock, so both show the same time.
    minuteHand = addClockHand(wallClock, {204, 227}, -90);
    hourHand = addClockHand(wallClock, {204, 225}, 90);
    Gen.GetSprite(wallClock, "KVD_120621_V1ClockDot.png", {203, 219});
}

void Room::addBed(Node* layer)
{
    Sprite* bed = Gen.GetSprite(layer, "KVD_120621_V1Bed.png", kCentre);
    Gen.GetSprite(bed, "KVD_120621_V1Pillow.png", {607, 641});
    // Added between the pillow and the upper bed picture, so that she lies on the one and under
    // the other.
    bedMother = Gen.GetSkeleton(bed, kMother, {612, 351}, "On", {.visible = false});
    Gen.GetCentredSprite(bed, "KVD_120621_V1BedUp.png");
}

void Room::addLitter(Node* layer, std::initializer_list<int> numbers)
{
    // The three calls together must name each number from 1 to 6 once; a number left out would
    // leave a null pointer in `litter`, which LitterBin uses unchecked.
    for (const int number : numbers)
        litter[number - 1] =
            Gen.GetSprite(layer, numbered("KVD_120621_V1DustItem%d.png", number), kLitterPlaces[number - 1]);
}

void Room::addSmudgesAndWebs(Node* layer)
{
    // One count serves both lists, so there must be as many smudge places as web places.
    for (std::size_t index = 0; index < std::size(kWebPlaces); ++index) {
        addPatch(layer, smudges, "KVD_120621_V1ClothDust%d.png", kSmudgePlaces[index]);
        addPatch(layer, webs, "KVD_120621_V1Web%d.png", kWebPlaces[index]);
    }
}

void Room::addPuddles(Node* layer)
{
    for (const Vec2 position : kPuddlePlaces)
        addPatch(layer, puddles, "KVD_120621_V1WaterDirt%d.png", position);
}

} // namespace bw::bedroom
