// Room decoration: the child furnishes the newborn's room. Nine icons are offered in turn; each tap on one shows
// its next variant, and the Done button settles the choice.
#pragma once

#include "levels/newborn/common/nursery.h"
#include "levels/newborn/common/two_row_tray.h"
#include "toolkit/level_frame.h"

namespace bw {

/// Its stage is whatever is being chosen.
class View4 final : public Staged<Decor> {
public:
    static ScenePtr createScene() { return makeScene<View4>("View4"); }

    View4();

private:
    void AllTouchSet() override;
    void touchBegan(Vec2 point) override;

    void tryNextVariant();
    void offerDone();
    void settleChoice();
    void moveOn();

    std::size_t offered() const { return static_cast<std::size_t>(stage); }
    Sprite* offeredIcon() const { return tray.icons()[offered()]; }
    Nursery addBareNursery();

    // In drawing order.
    Nursery nursery = addBareNursery();
    TwoRowTray tray;
    std::vector<Sprite*> ticks;
    Sprite* UI_Done = Gen.GetSprite(this, "UI_Done.png", ParkPos, {.z = 1});
};

} // namespace bw
