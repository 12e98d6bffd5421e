// Play time: the child picks a ball, a skateboard, a teddy or a flying disc from the tray, in any order and as
// often as they like. The level is done once the puppy has played with all four. No menu opens it.
#pragma once

#include "levels/chapter2/common/chapter_level.h"
#include "levels/chapter2/common/tool_tray.h"
#include "toolkit/idle_picker.h"

#include <bitset>

namespace bw {
namespace play {

enum class Stage { ChooseToy, TapForBall, TapToSkate, TapForTeddy };

/// A toy with which the puppy does a trick at each tap.
struct TrickToy {
    Stage stage;
    int armed; ///< The puppy's state while it waits for the tap.
    std::string_view holding;
    std::string_view trick;
};

} // namespace play

class RView4 final : public Staged<play::Stage, ChapterLevel> {
public:
    static ScenePtr createScene() { return makeScene<RView4>("RView4"); }

    RView4();

private:
    /// In the tray's order.
    enum Toy { Ball, Skateboard, Teddy, Disc, ToyCount };

    Skeleton* addPuppy(std::string_view namePattern);
    Sprite* addDisc();

    void AllTouchSet() override;
    void awaitTap(Skeleton* character, int armed, float areaAbove, float hintAbove);
    void setTray(int state);

    void touchBegan(Vec2 point) override;
    bool takeTap(Skeleton* character, int armed);
    void choose(Toy toy);

    void handOver(const play::TrickToy& toy);
    void doTrick(const play::TrickToy& toy);
    void mountSkateboard();
    void ride();
    void throwDisc();
    void catchDisc();
    void endPlay();
    void CheckAllPlayed();

    Sprite* background = Gen.GetSprite(this, "WQF_250520_V4_BG.png", {0, -250}, {.anchor = {0, 0}});
    Skeleton* puppy = addPuppy("WQF_250520_p_%d_play");
    Skeleton* skatePuppy = addPuppy("WQF_250520_p_%d_skate");
    Sprite* disc = addDisc();
    ToolTray tray{this, "WQF_250520_V4_PanTool%d.png"};
    IdlePicker randAnim{puppy, {"Jump", "Laugh", "Random", "Idle_eb"}, PlayChapterBark};
    IdlePicker randAnim2{skatePuppy, {"Jump", "Laugh", "Random_1", "Random_2", "Idle_eb"}};

    std::bitset<ToyCount> played;
    int tapCount = 0;
    bool levelDone = false;
};

} // namespace bw
