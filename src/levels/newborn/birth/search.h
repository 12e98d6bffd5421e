// The search: all is dark but for a round window that follows the finger, until it finds the puppy.
#pragma once

#include "levels/newborn/birth/sub_scene.h"

namespace bw::birth {

class Search final : public SubScene {
public:
    explicit Search(Level& owner);

    void arm() override { window = Window::Armed; }
    bool touchAboveTopBar(Vec2 point) override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;

private:
    /// Until the arming the window follows the finger at once. Once armed, also when it has been found before,
    /// it waits for a touch to follow it again.
    enum class Window { Following, Armed, Found, Leaving };

    void addNestAndPuppy();
    void addCover();
    void findPuppy();
    void leave();

    Sprite* NewbornGoal = Gen.GetSprite(&level, "UI_Done.png", {207, 410}, {.z = 200, .visible = false});
    Sprite* UI_Done = Gen.GetSprite(&level, "UI_Done.png", {700, game.ToolPosI5 + 950}, {.scale = 0, .z = 100});
    Sprite* WindowProbe = Gen.GetSprite(&level, "KVD_120621_V3BRound.png", ParkPos, {.visible = false});
    Node* WindowStencil = nullptr;
    Window window = Window::Following;
    bool doneOffered = false;
};

} // namespace bw::birth
