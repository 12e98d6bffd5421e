/*
 * Shows a subject, offers one trimming at a time and flies the tapped choice onto it. `offer` sets
 * `onOffer_`, a tap on a button starts `pick`, and the landing calls `putOn`, which brings up
 * Done. Done takes the trimming off offer before it calls the owner, who may offer the next one or
 * close.
 */
#include "levels/nails_party/party_room/decorating_popup.h"

#include <utility>

namespace bw::party {
namespace {

constexpr Seconds kFlight = 0.5;

std::array<Vec2, kChoices> rowAt(float y)
{
    return {{{142, y}, {270, y}, {398, y}, {526, y}, {657, y}}};
}

} // namespace

// Adds its sprites to the popup's layer, so the popup must be built first. The first picture only
// fills the hidden sprite until a choice lands.
DecoratingPopup::Trimming::Trimming(const DecoratingPopup& popup, std::string_view buttonImages,
                                    std::string_view images, std::vector<Sprite*> inRoom)
    : images(images),
      shown(Gen.GetSprite(popup.layer_, numbered(images, 1), popup.layout_.trimmingPlace, {.visible = false})),
      buttons(popup.layer_, buttonImages, rowAt(popup.layout_.buttonsY)), inRoom(std::move(inRoom))
{
}

DecoratingPopup::DecoratingPopup(SalonLevel& level, const Layout& layout, Callback onDone)
    : level_(level), layout_(layout), onDone_(std::move(onDone)), layer_(level.add<Layer>())
{
    // Shut means scale 0, and `touchBegan` answers only at exactly 1, so taps do nothing while the
    // popup opens or shuts.
    layer_->setScale(0);
    layer_->setZ(3);
    Gen.GetSprite(layer_, "TQB_P_Cap_BG.png", kCentre, {.scale = 2});
    Gen.GetSprite(layer_, layout.frame, {381, 533});
    Gen.GetSprite(layer_, layout.subject, layout.subjectPlace);
    // Above the trimmings, which are added later.
    flying_ = Gen.GetSprite(layer_, ParkPos, {.z = 1, .visible = false});
    doneButton_ = addDoneButton(layer_, layout.donePlace, 0.9);
    doneButton_->setZ(1);
}

void DecoratingPopup::open()
{
    PlaySalonSound("popup_open.mp3");
    level_.hints->HideHand();
    level_.hints->HideArrow1();
    layer_->run(popIn());
}

void DecoratingPopup::offer(Trimming& trimming, Seconds delay, Seconds settle)
{
    // Keeps a pointer, so the trimming must live as long as it is on offer or has a picture in
    // flight.
    onOffer_ = &trimming;
    trimming.buttons.comeIn(delay, [this, settle] { level_.touchmanage(settle); });
}

void DecoratingPopup::close()
{
    PlaySalonSound("popup_close.mp3");
    level_.busy = true;
    layer_->run(popOut());
}

void DecoratingPopup::touchBegan(Vec2 point)
{
    if (!onOffer_ || layer_->scale().x != 1)
        return;
    if (const std::optional<int> mark = onOffer_->buttons.numberAt(point)) {
        pick(*onOffer_, *mark, point);
    } else if (doneButton_->visible() && doneButton_->contains(point)) {
        doneButton_->hide();
        // Cleared before `onDone_`, which may offer another trimming from inside the call;
        // clearing it afterwards would wipe out that offer. Buttons still on their way are
        // stopped.
        std::exchange(onOffer_, nullptr)->buttons.stopComing();
        onDone_();
    }
}

void DecoratingPopup::pick(Trimming& trimming, int mark, Vec2 finger)
{
    const std::string image = numbered(trimming.images, mark);
    level_.ScreenshotGate();
    PlaySalonSound(kPickSound);
    level_.busy = true;
    trimming.buttons.button(mark)->run(scaleTo(0.2, 0.9), scaleTo(0.2, 1));

    // One sprite serves all flights, so the flight before is dropped along with its `putOn`.
    flying_->stopActions();
    flying_->setImage(image);
    flying_->setPosition(finger);
    flying_->show();
    // The name is captured as a copy, since the picture lands 0.5 s after `pick` has returned.
    flying_->run(moveTo(kFlight, layout_.trimmingPlace), hide(), [this, &trimming, image] { putOn(trimming, image); });
    level_.touchmanage(kFlight);
}

void DecoratingPopup::putOn(const Trimming& trimming, const std::string& image)
{
    trimming.shown->setTexture(image);
    trimming.shown->show();
    for (Sprite* sprite : trimming.inRoom)
        sprite->setTexture(image);
    // Done may have been pressed while the picture flew. It still lands, but must not bring Done
    // back for a trimming that has no choice yet.
    if (&trimming == onOffer_)
        doneButton_->show();
    level_.hints->Particle("clean.plist", layout_.trimmingPlace, 0);
}

} // namespace bw::party
