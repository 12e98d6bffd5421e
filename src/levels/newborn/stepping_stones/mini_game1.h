// Stepping stones: a tap on the left or the right makes the puppy hop to that stone of the next row. It gathers
// bones on its way across the river, and must keep off bombs and gaps and not linger on a cracked stone.
#pragma once

#include "levels/newborn/common/mini_game.h"
#include "levels/newborn/stepping_stones/river.h"
#include "levels/newborn/stepping_stones/score_display.h"

namespace bw {

class MiniGame1 final : public MiniGame {
public:
    static ScenePtr createScene() { return makeScene<MiniGame1>("MiniGame1"); }

    MiniGame1();

private:
    using ScoreDisplay = stepping_stones::ScoreDisplay;

    void tapBoard(Vec2 point) override;
    void jump(stepping_stones::Column column);
    void land(int stone);

    // What the stone under the puppy does.
    void BoneC();
    void CrackStone();
    void BombBlast();
    void BlankStone();

    void fail();
    bool failed() const;
    void showResult(ResultPopup& popup);

    // In drawing order.
    stepping_stones::River river{this}; ///< Its water's opacity says whether the puppy is ready, in the air or lost.
    Skeleton* puppy;
    std::array<ScoreDisplay, 3> scores{{{this, ScoreDisplay::kOverRiver},
                                        {failPopup.layer, ScoreDisplay::kInPopup},
                                        {winPopup.layer, ScoreDisplay::kInPopup}}};
    Sprite* dimmer = Gen.GetSprite(this, "BlackBg.png", kCentre, {.z = 2, .opacity = 0});

    int currentStone = stepping_stones::kStartStone;
    int boneCount = 0;
};

} // namespace bw
