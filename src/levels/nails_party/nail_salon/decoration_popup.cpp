/*
 * Turns taps on the open popup into work on the nail canvas. A picked colour brings the brush in,
 * and painting with it lights Done and unlocks the patterns; a pattern unlocks the first sticker,
 * and picking that unlocks the second. Brush and stickers are carried by drags whose callbacks
 * paint or stick. Done locks the popup, has the picture taken and handed to onPicture_, and then
 * closes and resets everything before onClosed_, so that the same popup can serve the next nail.
 */
#include "levels/nails_party/nail_salon/decoration_popup.h"

#include <utility>

namespace bw::nails {
namespace {

constexpr Vec2 kBrushHome{122, 369.99};
constexpr Vec2 kBrushAway{-500, 369.99};
constexpr Vec2 kBrushFromFinger{50, 140};
constexpr Vec2 kBrushTip{-50, -90};
constexpr Vec2 kPaintFromFinger{-20, 60};
constexpr RubSound kPainting{"NA_color_paint.mp3", 0.65};

/// This colour needs no brush: it covers the nail at once.
constexpr int kFullColour = 6;
/// Where in the level the picture is cut from.
constexpr Vec2 kPictureMiddle{384, 534};

} // namespace

DecorationPopup::DecorationPopup(Salon& salon, PictureTaken onPicture, Callback onClosed)
    : salon_(salon), onPicture_(std::move(onPicture)), onClosed_(std::move(onClosed)),
      Sticker_Drag{Gen.GetSprite(&salon, "NA_Dec_Use_Move_Item_3_1.png", kParked, {.z = 50}),
                   Gen.GetSprite(&salon, "NA_Dec_Use_Move_Item_4_1.png", kParked, {.z = 50})},
      Brush(Gen.GetSprite(&salon, "NA_Dec_Use_Move_Item_1_1.png", kBrushAway, {.z = 60}))
{
}

Layer* DecorationPopup::addCard()
{
    Layer* popup = addPopup(&salon_);
    Gen.GetSprite(popup, "bg_black.png", kCentre);
    Gen.GetSprite(popup, "NA_Dec_Popup.png", {384, 544});
    Gen.GetSprite(popup, numbered("NA_puppy_hand_%d_4.png", game.which_puppy), {384, 389});
    return popup;
}

void DecorationPopup::Open_Nail_decoration_Popup()
{
    Dec_Popup->run(popupOpening());
    canvas_.takeChosenShape();
    options_.comeIn();
    Dec_Done->setOpacity(kDim);
    takesTouches_ = true;
}

void DecorationPopup::touchBegan(Vec2 point)
{
    if (!takesTouches_)
        return;
    // The first match wins, so the order is a priority: a close button on the nail gets a tap only
    // when no category, brush, item, panel button or lit Done has claimed it.
    if (const std::optional<Category> category = options_.tappedCategory(point))
        openCategory(*category);
    else if (salon_.tapped(Brush, point))
        takeBrush();
    else if (const std::optional<int> item = options_.tappedItem(point))
        pickItem(*item);
    else if (options_.tappedClose(point))
        closeCategory();
    else if (Dec_Done->opacity() == kLit && salon_.touches(Dec_Done, point))
        pressDone();
    else
        peelStickerAt(point);
}

void DecorationPopup::openCategory(Category category)
{
    salon_.acceptTap(0.3);
    salon_.hideHints();
    options_.Open_Dec_Option(category);
}

void DecorationPopup::closeCategory()
{
    salon_.acceptTap(0.7);
    salon_.hideHints();
    // Away from its home the brush fails the check in pickColour, so the next colour picked brings
    // it in again.
    sendBrushAway(0.3);
    options_.Close_Dec_Option();
}

void DecorationPopup::pickItem(int item)
{
    salon_.acceptTap(0.4);
    logDetail(numbered("Dec_Selected_Item[%d]=%d", static_cast<int>(options_.category()), item));
    switch (options_.category()) {
    case Category::Colour:
        return pickColour(item);
    case Category::Pattern:
        return pickPattern(item);
    case Category::FirstSticker:
        // Unlocked at the pick, before the first sticker has reached the nail and even if it never
        // does.
        options_.unlock(Category::SecondSticker);
        return takeSticker(0, item);
    case Category::SecondSticker:
        return takeSticker(1, item);
    }
}

// Colours and patterns.

void DecorationPopup::pickColour(int colour)
{
    salon_.ScreenshotGate();
    options_.mark(colour);
    if (colour == kFullColour) {
        salon_.sparkle(NailCanvas::kMiddle);
        return canvas_.fillWithColour(colour);
    }
    // A brush already waiting at home only changes its colour below; the flight and the hint are
    // for one that is elsewhere.
    if (Brush->position().x != kBrushHome.x) {
        salon_.hints->HideHand();
        salon_.hints->OneWayMove(kBrushHome, {371.71, 528.89}, {.delay = 0.5});
        Brush->run(withSound(kSwooshSound, moveTo(0.5, kBrushHome, backIn)));
    }
    Brush->setTexture(numbered("NA_Dec_Use_Move_Item_1_%d.png", colour));
    canvas_.loadColour(colour);
}

void DecorationPopup::takeBrush()
{
    salon_.acceptTap(0.3);
    salon_.hints->HideHand();
    // The brush may still be flying in, or back after an earlier drag, and that movement would
    // pull it off the finger.
    Brush->stopActions();
    const auto letGo = [this] {
        Brush->run(moveTo(0.5, kBrushHome));
        salon_.letGo();
    };
    // The two offsets add up to {0, 50}, so the tip is tested 50 above the finger while the sprite
    // itself hangs at {50, 140}.
    salon_.carry({.tipOffset = kBrushFromFinger + kBrushTip,
                  .onMove = [this](Vec2 finger) { paint(finger); },
                  .onRelease = letGo});
}

void DecorationPopup::paint(Vec2 finger)
{
    Brush->setPosition(finger + kBrushFromFinger);
    // The paint follows the finger's place in the window, and so is not squeezed as the brush is.
    canvas_.stroke(salon_.toWorld(finger) + kPaintFromFinger,
                   salon_.toWorld(salon_.previousTouchPoint()) + kPaintFromFinger);
    // The stroke is drawn on every move; only the sound depends on the tip being over the nail.
    if (salon_.tipMeets(canvas_.nail()))
        salon_.playRubSound(kPainting, salon_.Rub_Sound_Gate);
    // Testing for the dim state makes the wobble run on the first move only, not again with each
    // one that follows.
    if (Dec_Done->opacity() == kDim) {
        Dec_Done->setOpacity(kLit);
        Dec_Done->run(wobble());
    }
    options_.unlock(Category::Pattern);
}

void DecorationPopup::sendBrushAway(Seconds length)
{
    Brush->run(withSound(kSwooshSound, moveTo(length, kBrushAway)));
}

void DecorationPopup::pickPattern(int pattern)
{
    salon_.ScreenshotGate();
    options_.mark(pattern);
    canvas_.showPattern(pattern);
    salon_.sparkle(NailCanvas::kMiddle);
    options_.unlock(Category::FirstSticker);
}

// Stickers.

void DecorationPopup::takeSticker(int slot, int item)
{
    // The category's numeric value is part of the file name: value 3 with item 2 gives
    // NA_Dec_Use_Move_Item_3_2.png. Renumbering the enum would therefore pick other pictures.
    const std::string picture = numbered("NA_Dec_Use_Move_Item_%d_%d.png", static_cast<int>(options_.category()), item);
    const Vec2 start = options_.spotOf(item);
    Sprite* onNail = canvas_.slots()[slot].sticker;
    // Any sticker already in this slot goes at the pick. The sprite keeps its place while hidden
    // and serves as the target that the carried one has to meet.
    onNail->hide();
    onNail->setTexture(picture);
    Sprite* carried = Sticker_Drag[slot];
    // A sticker let go flies for half a second and is then parked. If it is picked again during
    // that time, the old flight would take it from the finger.
    carried->stopActions();
    carried->setTexture(picture);
    carried->setPosition(start);
    carried->show();

    const auto follow = [this, slot, carried, onNail](Vec2 finger) {
        carried->setPosition(finger + Vec2{0, 100});
        if (carried->meets(onNail))
            stick(slot);
    };
    const auto letGo = [this, carried, start] {
        carried->run(moveTo(0.5, start), place(kParked));
        salon_.letGo();
    };
    salon_.carry({.onMove = follow, .onRelease = letGo});
}

void DecorationPopup::stick(int slot)
{
    const NailCanvas::StickerSlot& onNail = canvas_.slots()[slot];
    salon_.ScreenshotGate();
    // Ends the drag on first contact, so the same finger's later moves do not stick the sticker
    // again.
    salon_.endDrag();
    PlaySalonSound(kPutSound);
    Sticker_Drag[slot]->hide();
    onNail.sticker->show();
    onNail.close->show();
    salon_.sparkle(onNail.sticker->position(), 0.2);
}

void DecorationPopup::peelStickerAt(Vec2 point)
{
    for (const NailCanvas::StickerSlot& slot : canvas_.slots()) {
        // Only a close button that is showing counts, so an empty slot cannot swallow the tap. One
        // tap peels at most one sticker.
        if (slot.close->shown() && salon_.touches(slot.close, point)) {
            PlaySalonSound(kClickSound);
            slot.close->hide();
            return slot.sticker->hide();
        }
    }
}

// Done.

void DecorationPopup::pressDone()
{
    // Locked first, so no tap can change the nail between here and the next opening.
    takesTouches_ = false;
    // The hand would be in the picture.
    salon_.hideHints();
    // The picture is left to the scheduler, while closing waits for the bounce below. It has to
    // come first, because closing wipes the canvas it is cut from.
    salon_.scheduleAfter(0, [this] { click_photo(); });
    PlaySalonSound(kClickSound);
    settle(Dec_Done);
    Dec_Done->run(bounce(), [this] { Close_Nail_decoration_Popup(); });
}

void DecorationPopup::click_photo()
{
    engine().assets.dropUnusedImages();
    // These lie on the stickers and must be gone before the picture is taken.
    canvas_.hideCloseButtons();
    onPicture_(camera_.takeNailPicture(salon_, NailCanvas::bareNail(), kPictureMiddle));
}

void DecorationPopup::Close_Nail_decoration_Popup()
{
    sendBrushAway(0.1);
    Dec_Popup->run(popupShutting());
    canvas_.wipe();
    options_.reset();
    // A sticker that was stuck is hidden where it met the nail, so both are put back to their
    // waiting place.
    for (Sprite* carried : Sticker_Drag)
        carried->setPosition(kParked);
    // Last, so the listener finds the canvas and the options already reset.
    onClosed_();
}

} // namespace bw::nails
