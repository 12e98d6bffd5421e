/*
 * Shows a yes-or-no popup and keeps its state in the opacity of the popup's sprite: asking once it
 * is opened, closing once a button is pressed, closed when it has shrunk. Only the asking state
 * takes an answer, so one opening yields at most one.
 */
#include "levels/chapter2/wardrobe/video_popup.h"

#include "levels/chapter2/common/chapter_level.h"

namespace bw::wardrobe {
namespace {

constexpr int kPopupZ = 99;

/// Kept in the popup's opacity.
enum State : int { Closed = OpReady, Asking = OpArmed, Closing = 250 };

} // namespace

VideoPopup::VideoPopup(LevelFrame& level)
    : level_(level), popupShade_(Gen.GetSprite(&level, "BlackBg.png", kCentre, {.z = kPopupZ, .opacity = 0})),
      videoPopup_(Gen.GetSprite(&level, "WVidAdPopupL.png", kCentre, {.scale = 0, .z = kPopupZ})),
      popupYes_(Gen.GetSprite(videoPopup_, "WVidAdPopBtnY.png", {140, 100})),
      popupNo_(Gen.GetSprite(videoPopup_, "WVidAdPopBtnN.png", {340, 100}))
{
}

bool VideoPopup::isClosed() const
{
    return videoPopup_->opacity() == Closed;
}

void VideoPopup::open()
{
    // A shrink still under way would end by marking the popup closed, so it is stopped before the
    // new state is set.
    stopMoving();
    videoPopup_->setOpacity(Asking);
    popupShade_->run(fadeIn(0.7));
    videoPopup_->run(wait(0.2), PopupZoomIn(), become(Asking));
}

std::optional<VideoPopup::Answer> VideoPopup::answerAt(Vec2 point)
{
    if (videoPopup_->opacity() != Asking)
        return std::nullopt;
    for (Sprite* button : {popupYes_, popupNo_}) {
        if (level_.touches(button, point)) {
            closeWith(button);
            return button == popupYes_ ? Answer::Yes : Answer::No;
        }
    }
    return std::nullopt;
}

void VideoPopup::closeWith(Sprite* button)
{
    PlayUiSound(kButtonSound);
    button->run(scaleTo(0.1, 0.9), scaleTo(0.1, 1));
    // Likewise, the last step of an unfinished opening would set the state back to asking.
    stopMoving();
    videoPopup_->setOpacity(Closing);
    popupShade_->run(fadeOut(0.7));
    videoPopup_->run(wait(0.2), popOut(), become(Closed));
}

// It can be answered while it still grows, and opened again while it still shrinks.
void VideoPopup::stopMoving()
{
    popupShade_->stopActions();
    videoPopup_->stopActions();
}

} // namespace bw::wardrobe
