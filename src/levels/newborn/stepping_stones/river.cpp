/*
 * Builds the whole river once, from the marks of each stone, and answers lookups by stone number
 * afterwards. Everything hangs from the first tile, so moving that one sprite scrolls it all.
 */
#include "levels/newborn/stepping_stones/river.h"

#include "state/game_state.h"
#include "toolkit/generator.h"

#include <algorithm>

namespace bw::stepping_stones {
namespace {

constexpr Vec2 kTileStep{0, 4096};

Sprite* addTile(Node* parent, Vec2 position)
{
    return Gen.GetSprite(parent, "KVD_120621_Mini1BG.png", position, {.anchor = {0, 0}});
}

Look presentIf(bool present)
{
    return {.opacity = present ? 255 : 0};
}

} // namespace

River::River(Node* layer) : water(addTile(layer, {0, -game.ToolPosI5}))
{
    upperTiles_[0] = addTile(water, water->position() + kTileStep);
    upperTiles_[1] = addTile(water, upperTiles_[0]->position() + kTileStep);
    // Stones count from 1, so element 0 of both arrays stays null.
    for (int number = 1; number <= kStones; ++number)
        addStone(number);
}

void River::addStone(int number)
{
    const Marks marks = marksOf(number);
    const std::string_view image = marks.cracked ? "KVD_120621_Mini1StoneC.png" : "KVD_120621_Mini1Stone.png";
    // A gap still gets a sprite, only an invisible one, so that stone() has an answer for every
    // number. Bones are likewise made for all stones, at opacity 0 where there is none.
    Sprite* stone = Gen.GetSprite(water, image, stonePosition(number), {.visible = !marks.gap});
    Gen.GetSprite(stone, "KVD_120621_Mini1Bomb.png", {146, 107}, presentIf(marks.bomb));
    bones_.at(number) = Gen.GetSprite(stone, "KVD_120621_Mini1Bone.png", {127, 77}, presentIf(marks.bone));
    stones_.at(number) = stone;
}

bool River::contains(Vec2 point) const
{
    // The upper tiles are children of the water and need the point in its space, while the water
    // itself is tested in the layer's.
    const Vec2 inRiver = water->convertFrom(water->parent(), point);
    return water->contains(point) ||
           std::ranges::any_of(upperTiles_, [inRiver](const Sprite* tile) { return tile->contains(inRiver); });
}

void River::burstAt(int number, std::string_view particles) const
{
    Gen.PlayParAny(water, particles, stonePosition(number), false, 1, 0.5, 0);
}

} // namespace bw::stepping_stones
