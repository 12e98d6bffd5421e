// The search: all is dark but for a round window that follows the finger, until it finds the puppy.
#pragma once

#include "levels/newborn/birth/sub_scene.h"

namespace bw::birth {

class Search final : public SubScene {
public:
    explicit Search(Level& owner);

    void arm() override { WindowProbe->setOpacity(kArmed); }
    bool touchAboveTopBar(Vec2 point) override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;

private:
    /// The window keeps its state in its probe's opacity.
    enum WindowState : int {
        kFollowing = OpReady, ///< Also until the arming, so that the window follows the finger at once.
        kArmed = 250,         ///< Waits for a touch to follow it, also when it has been found before.
        kFound = 200,
        kGone = 0, ///< The cover hides everything as the scene fades out.
    };

    void addNestAndPuppy();
    void addCover();
    void findPuppy();
    void leave();

    Sprite* NewbornGoal = Gen.GetSprite(&level, "UI_Done.png", {207, 410}, {.z = 200, .visible = false});
    Sprite* UI_Done = Gen.GetSprite(&level, "UI_Done.png", {700, game.ToolPosI5 + 950}, {.scale = 0, .z = 100});
    Sprite* WindowProbe = Gen.GetSprite(&level, "KVD_120621_V3BRound.png", ParkPos, {.visible = false});
    Node* WindowStencil = nullptr;
    bool doneOffered = false;
};

} // namespace bw::birth
