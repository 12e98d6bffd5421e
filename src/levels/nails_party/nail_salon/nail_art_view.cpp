/*
 * Sends each tap to the part that owns the current stage, and lets the parts' callbacks move the
 * stage on. Cleaning leads to shaping and then to choosing a nail; from there decorating and the
 * question lead back to choosing, as often as the child likes, until Done ends it. The picture
 * taken in the popup is put on the chosen nail and kept, so the question can spread it to the
 * others.
 */
#include "levels/nails_party/nail_salon/nail_art_view.h"

namespace bw {

NailArt_View::NailArt_View()
    : shaping(*this, [this] { stage = Stage::ChoosingNail; }),
      decoration(
          *this, [this](const TexturePtr& picture) { wearPicture(picture); }, [this] { askAboutOtherNails(); }),
      cleaning(*this, [this] { startShaping(); }),
      question(
          *this, [this] { applyToAllNails(); }, [this] { offerToFinish(); })
{
}

void NailArt_View::touchBegan(Vec2 point)
{
    switch (stage) {
    case Stage::Cleaning:
        return cleaning.touchBegan(point);
    case Stage::Shaping:
        return shaping.touchBegan(point);
    case Stage::ChoosingNail:
        return chooseNailOrFinish(point);
    case Stage::Decorating:
        return decoration.touchBegan(point);
    case Stage::Asking:
        return question.touchBegan(point);
    case Stage::Ended:
        return;
    }
}

void NailArt_View::startShaping()
{
    stage = Stage::Shaping;
    shaping.Open_Nail_Popup();
}

void NailArt_View::chooseNailOrFinish(Vec2 point)
{
    if (const std::optional<int> nail = shaping.tappedNail(point))
        decorate(*nail);
    else if (shaping.tappedDone(point))
        finish();
}

void NailArt_View::decorate(int nail)
{
    // The stage changes at once although the popup opens 0.4 seconds later; until then the popup
    // ignores taps itself.
    stage = Stage::Decorating;
    // Remembered because the picture for this nail arrives only when Done is pressed in the popup.
    Dec_Nail = nail;
    acceptTap(1.0);
    hints->HideAllRound1(4);
    scheduleAfter(0.4, [this] {
        decoration.Open_Nail_decoration_Popup();
        shaping.dimDone();
    });
}

void NailArt_View::wearPicture(const TexturePtr& picture)
{
    Nail_Picture = picture;
    shaping.showOnNail(Dec_Nail, picture);
}

void NailArt_View::askAboutOtherNails()
{
    stage = Stage::Asking;
    question.ask();
    shaping.removePanel();
}

void NailArt_View::applyToAllNails()
{
    shaping.showOnAllNails(Nail_Picture);
    sparkle({387.07, 488.97});
}

void NailArt_View::offerToFinish()
{
    stage = Stage::ChoosingNail;
    shaping.lightDone();
}

void NailArt_View::finish()
{
    // Set first, so that no later tap can choose a nail or finish a second time.
    stage = Stage::Ended;
    PlaySalonSound(nails::kClickSound);
    cleaning.hideNails();
    shaping.Close_Nail_Popup();
    NextButtonCome();
    hints->Full_Screen_Particle("fullscreen_star.plist", kCentre, 3.0);
    scheduleAfter(3.4, [this] { Play_Dog_Animation(); });
}

} // namespace bw
