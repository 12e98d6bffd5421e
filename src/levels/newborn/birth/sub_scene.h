// What the three parts of the birth have in common.
#pragma once

#include "toolkit/level_frame.h"

namespace bw::birth {

enum class Stage {
    // The operation: getting ready,
    FitCuff,
    Pump,
    Drink,
    DrawCurtain,
    DrawCurtainBack,
    LookCloser,
    // and the close-up.
    Listen,
    Swab,
    Inject,
    Soothe,
    Towel,
    FitSecondCuff,
    PumpAgain,
    Cream,
    RubCreamIn,
    DrawLine,
    OpenLine,
    Torch,
    // The other two sub-scenes.
    Dry,
    Search,
};

using Level = Staged<Stage>;

/// The values of `RSCENE_NO`.
enum SubSceneNo : int { kOperation = 1, kSearch, kDrying };

/// The level passes its arming and its touches on to the one sub-scene that it has built.
class SubScene {
public:
    SubScene(const SubScene&) = delete;
    SubScene& operator=(const SubScene&) = delete;
    virtual ~SubScene() = default;

    virtual void arm() {}
    virtual bool touchAboveTopBar(Vec2 /*point*/) { return false; }
    virtual void touchBegan(Vec2 point) = 0;
    virtual void touchMoved(Vec2 /*point*/) {}

protected:
    SubScene(Level& owner, Stage first);

    /// Fades to a new level that starts at that sub-scene.
    static void switchTo(SubSceneNo next);

    Level& level;
};

} // namespace bw::birth
