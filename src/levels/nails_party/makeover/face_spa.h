// The second dog's visit: a green mask is brushed on, two cucumber slices rest on its eyes while a clock ticks,
// and a towel wipes the mask off again.
#pragma once

#include "levels/nails_party/makeover/tool_visit.h"
#include "toolkit/clock_overlay.h"

namespace bw::party {

class FaceSpa final : public ToolVisit {
public:
    explicit FaceSpa(Salon& salon);

private:
    /// An eye's target, unseen until it falls as the used slice, keeps the eye's state in its opacity.
    enum EyeState : int {
        kBare = OpReady,
        kSliceLanding = 240,
        kSliceOnDog = 230,
    };

    static bool isBare(const Sprite* eye);

    Tool tool(int number) override;
    void spreadCream();
    void pointAtBareEyes() const;
    void seekBareEye();
    void laySlice(int number);
    void ClockLayerCome();
    void dropSlices();

    Sprite* addEye(Vec2 position);

    Sprite* maskTarget = Gen.GetSprite(&level, "TQB_Green_Mask.png", {376, 653}, {.opacity = 0});
    std::array<Sprite*, 2> eyes{addEye({301, 654}), addEye({453, 656})};
    Sprite* creamBrush;
    Sprite* cucumberCarry = addTool("TQB_Cucumber_1.png", kSecondThumb);
    ClockOverlay clock{&level, 745};
};

} // namespace bw::party
