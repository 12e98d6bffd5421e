// The question after a nail is decorated: shall all three get this design?
#pragma once

#include "levels/nails_party/nail_salon/salon.h"

namespace bw::nails {

class ApplyQuestion {
public:
    /// `onApplyToAll` comes at the tap, and `onGone` when the question has left the screen after either answer.
    ApplyQuestion(Salon& salon, Callback onApplyToAll, Callback onGone);

    void ask();
    void touchBegan(Vec2 point);

private:
    void answer(const Action& leaving);

    Salon& salon_;
    Callback onApplyToAll_;
    Callback onGone_;

    Layer* Apply_All_Popup = addPopup(&salon_);
    Sprite* Apply_Backdrop = Gen.GetSprite(Apply_All_Popup, "black_bg.png", kCentre, {.z = 40});
    Sprite* Apply_All_Button = Gen.GetSprite(Apply_All_Popup, "NA_Apply_All_Nail.png", kCentre, {.z = 40});
    Sprite* Apply_Close_Button = Gen.GetSprite(Apply_All_Popup, "NA_Close.png", {578, 667}, {.z = 40});
    bool awaitsAnswer_ = false;
};

} // namespace bw::nails
