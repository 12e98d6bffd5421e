/*
 * Builds two boxed counters and rewrites both from the bone count, so the points are always
 * derived and cannot drift from it.
 */
#include "levels/newborn/stepping_stones/score_display.h"

#include "engine/text.h"
#include "levels/newborn/stepping_stones/board.h"
#include "toolkit/generator.h"

namespace bw::stepping_stones {

ScoreDisplay::ScoreDisplay(Node* parent, const Layout& layout)
    : score_(addCounter(parent, layout.score, "KVD_120621_MiniGame1ScoreText.png")),
      bones_(addCounter(parent, layout.bones, "KVD_120621_MiniGame1ScoreBone.png"))
{
}

void ScoreDisplay::show(int boneCount)
{
    // Two digits are a minimum width: 1 bone shows 01 and 05, while 20 bones show 20 and 100.
    bones_->setText(numbered("%02d", boneCount));
    score_->setText(numbered("%02d", boneCount * kPointsForABone));
}

Label* ScoreDisplay::addCounter(Node* parent, const Counter& places, std::string_view caption)
{
    // The box comes first so that the caption and digits are drawn over it.
    Gen.GetSprite(parent, "KVD_120621_MiniGame1ScoreBox.png", places.box);
    Gen.GetSprite(parent, caption, places.caption);
    return Gen.createLabel(parent, "00", "fonts/arial.ttf", places.label, 30, kWhite, 1);
}

} // namespace bw::stepping_stones
