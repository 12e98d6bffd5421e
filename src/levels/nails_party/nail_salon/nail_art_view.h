// The nail salon: the child cleans the puppy's paws and cuts its nails, files three of them to a shape, and
// decorates them with colours, patterns and stickers. The puppy then wears the design on both paws.
#pragma once

#include "levels/nails_party/nail_salon/apply_question.h"
#include "levels/nails_party/nail_salon/decoration_popup.h"
#include "levels/nails_party/nail_salon/paw_cleaning.h"
#include "levels/nails_party/nail_salon/shaping_popup.h"

namespace bw {

class NailArt_View final : public nails::Salon {
public:
    static ScenePtr createScene() { return makeScene<NailArt_View>("NailArt_View"); }

    NailArt_View();

private:
    /// Only the current stage's activity gets touches, so each popup keeps them from those beneath it.
    enum class Stage { Cleaning, Shaping, ChoosingNail, Decorating, Asking, Ended };

    void touchBegan(Vec2 point) override;

    void startShaping();
    void chooseNailOrFinish(Vec2 point);
    void decorate(int nail);
    void wearPicture(const TexturePtr& picture);
    void askAboutOtherNails();
    void applyToAllNails();
    void offerToFinish();
    void finish();

    // In drawing order.
    nails::ShapingPopup shaping;
    nails::DecorationPopup decoration;
    nails::PawCleaning cleaning;
    nails::ApplyQuestion question;

    Stage stage = Stage::Cleaning;
    int Dec_Nail = 0;
    TexturePtr Nail_Picture; ///< The newest.
};

} // namespace bw
