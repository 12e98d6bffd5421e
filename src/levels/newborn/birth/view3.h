// The birth at the clinic, in three sub-scenes that each start from a fresh level: the operation, the search for
// the puppy, and drying it. No menu opens it: set `RSCENE_NO` to 1 and create it.
#pragma once

#include "levels/newborn/birth/sub_scene.h"
#include "toolkit/progress_panels.h"

namespace bw {

class View3 final : public birth::Level {
public:
    static ScenePtr createScene() { return makeScene<View3>("View3"); }

    View3();

private:
    std::unique_ptr<birth::SubScene> makeSubScene();

    void AllTouchSet() override { subScene->arm(); }
    bool touchAboveTopBar(Vec2 point) override { return subScene && subScene->touchAboveTopBar(point); }
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;

    TopProgressPanel progress{this, 5};
    /// Chosen once, since `RSCENE_NO` already names the next while this level fades out. Null if it names none.
    std::unique_ptr<birth::SubScene> subScene = makeSubScene();
};

} // namespace bw
