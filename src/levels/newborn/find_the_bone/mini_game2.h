// Find the bone: the child takes the covers off a block of boxes until the bone beneath five of them lies bare,
// and taps it. There are two rounds, against one clock.
#pragma once

#include "levels/newborn/common/mini_game.h"
#include "levels/newborn/find_the_bone/boxes.h"
#include "levels/newborn/find_the_bone/game_clock.h"

namespace bw {

class MiniGame2 final : public MiniGame {
public:
    static ScenePtr createScene() { return makeScene<MiniGame2>("MiniGame2"); }

    /// Builds the round that `RSCENE_NO` names.
    MiniGame2();

private:
    void playIntro();
    void startSearch();

    void tapBoard(Vec2 point) override;
    void coverTapped();
    void takeBone();
    void showOffBone();
    static void goToSecondRound();

    void ProgressInc();
    void stopClock();
    void runOutOfTime();
    void win();
    void onLeaving() override;

    const bool firstRound = game.RSCENE_NO == 1;

    // In drawing order.
    Sprite* background = Gen.GetSprite(this, "KVD_120621_V7BG.png", kCentre);
    find_the_bone::Boxes boxes{this, firstRound ? find_the_bone::kFirstRound : find_the_bone::kSecondRound};
    find_the_bone::GameClock clock{this};
    Sprite* dimmer = Gen.GetSprite(this, "BlackBg.png", kCentre, {.opacity = 0});
    Sprite* ray = Gen.GetSprite(this, "KVD_120621_V3S3Ray.png", {407, 495}, {.scale = 0.7, .z = 1, .visible = false});
};

} // namespace bw
