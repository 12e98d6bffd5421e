/*
 * Builds a round's block from its letter plan and takes the covers off tap by tap. A cover's
 * opacity is its state: OpReady is shut, OpArmed is open and OpUsed is gone.
 */
#include "levels/newborn/find_the_bone/boxes.h"

#include "toolkit/generator.h"

#include <algorithm>

namespace bw::find_the_bone {
namespace {

constexpr std::string_view kInside = "KVD_120621_Mini2Box1.png";
constexpr std::string_view kOpenBox = "KVD_120621_Mini2Box2.png";
constexpr std::string_view kCover = "KVD_120621_Mini2Box3.png";

} // namespace

Boxes::Boxes(Node* layer, const Round& round)
{
    for (std::size_t row = 0; row < kRowY.size(); ++row)
        for (std::size_t column = 0; column < kColumnX.size(); ++column)
            if (const char letter = round.plan[row][column]; letter != kNoBox)
                boxes_.push_back({.position = {kColumnX[column], kRowY[row]}, .hidesBone = letter == kBoxOverBone});

    // Boxes first, then the bone, then the covers, since later sprites are drawn over earlier
    // ones; a single loop could not put the one bone between.
    for (const Box& box : boxes_)
        Gen.GetCentredSprite(Gen.GetSprite(layer, kOpenBox, box.position), kInside);
    bone = Gen.GetSprite(layer, round.boneImage, round.boneAt);
    for (Box& box : boxes_)
        box.cover = Gen.GetSprite(layer, kCover, box.position);
}

bool Boxes::tapCover(Vec2 point)
{
    for (const Box& box : boxes_) {
        if (hits(box.cover, point, OpReady)) {
            box.cover->setOpacity(OpArmed);
            box.cover->setImage(kOpenBox);
            // Returning here keeps one tap from both opening and removing a cover.
            return true;
        }
        if (hits(box.cover, point, OpArmed)) {
            box.cover->setOpacity(OpUsed);
            box.cover->hide();
            return true;
        }
    }
    return false;
}

bool Boxes::boneUncovered() const
{
    // Covers over plain boxes don't count, so they may stay shut.
    return std::ranges::none_of(boxes_, [](const Box& box) { return box.hidesBone && box.cover->visible(); });
}

} // namespace bw::find_the_bone
