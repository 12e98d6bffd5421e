/*
 * Lets the child redecorate freely through four buttons, each of which opens a panel. Every action
 * ends by calling `offerChoices`, which arms whatever can be touched next, so the act loops until
 * the done button is tapped. Opacity serves as state: it tells which buttons answer and which
 * stickers are already on the tub. Opening a panel first clears away the previous one, and
 * `finish` uses the same clearing step before it hands over to the next act.
 */
#include "levels/bath_hair/bath/tub_decoration.h"

namespace bw::bath {
namespace {

// These opacities are also states, and a button answers only at `OpReady`. Locked and used up need
// different values, because picking a tub unlocks the first but must leave the second alone.
constexpr int kLocked = 150;
constexpr int kUsedUp = 140;
constexpr int kStuckOn = 200;
// Counts taps on any of the four buttons, the same one repeated included.
constexpr int kTapsBeforeDone = 4;

constexpr float kButtonsAside = -412;
constexpr Vec2 kColoursAside{1212, 500};
constexpr Vec2 kKnobAside{1194.831, 632};

/// The tint for a knob strictly between two heights.
struct ColourBand {
    float low = 0;
    float high = 0;
    Color tint;
};

// The bands do not overlap, so at most one matches: a knob at y 600 lies between 585 and 651 and
// gives the tint {230, 50, 234}.
constexpr ColourBand kColourBands[] = {
    {671, 683, {209, 45, 79}},  {651, 671, {210, 45, 140}}, {585, 651, {230, 50, 234}},  {557, 585, {163, 32, 239}},
    {506, 557, {68, 22, 243}},  {483, 506, {70, 149, 246}}, {458, 483, {110, 236, 226}}, {434, 458, {113, 242, 143}},
    {404, 434, {103, 208, 74}}, {373, 404, {202, 251, 80}}, {351, 373, {246, 231, 77}},  {332, 351, {240, 149, 54}},
    {317, 332, {236, 92, 142}},
};

} // namespace

// All buttons but the one for tubs start locked, so a tub has to be picked first. The knob's z of
// 11 keeps it above its panel's 10.
TubDecoration::TubDecoration(BathFrame& frame, Bathroom& room, Bathtub& tub)
    : frame_(frame), room_(room), tub_(tub), panel_(&frame),
      panelTubs_(SidePanel::addItems(&frame, "panel_tub_0%dbathn.png")),
      panelStickers_(SidePanel::addItems(&frame, "panel_sticker_0%dbathn.png", {.scale = 0.8})),
      panelThemes_(SidePanel::addItems(&frame, "paneltheme%dbathn.png")),
      tubStickers_(SidePanel::addItems(&frame, "use_sticker_0%dbathn.png", {.visible = false})),
      tubButton_(Gen.GetSprite(&frame, "Tub_buttonbathn.png", {kButtonsAside, 700})),
      colourButton_(Gen.GetSprite(&frame, "color_buttonbathn.png", {kButtonsAside, 560}, {.opacity = kLocked})),
      stickerButton_(Gen.GetSprite(&frame, "sticker_buttonbathn.png", {kButtonsAside, 420}, {.opacity = kLocked})),
      themeButton_(Gen.GetSprite(&frame, "Theme_buttonbathn.png", {kButtonsAside, 280}, {.opacity = kLocked})),
      colourPanel_(Gen.GetSprite(&frame, "color_panel_.png", kColoursAside, {.z = 10})),
      colourKnob_(Gen.GetSprite(&frame, "color_panel_point.png", kKnobAside, {.z = 11})),
      decoDone_(addDoneButton(&frame)), stickerZone_(Gen.GetHitBox(&frame, {395, 200}))
{
    stickerZone_->setScale({14, 5});
}

std::array<TubDecoration::Button, 4> TubDecoration::buttons() const
{
    return {{{tubButton_, &TubDecoration::openTubs},
             {colourButton_, &TubDecoration::openColours},
             {stickerButton_, &TubDecoration::openStickers},
             {themeButton_, &TubDecoration::openThemes}}};
}

void TubDecoration::start(Callback onDone)
{
    onDone_ = std::move(onDone);
    PlaySalonSound("panel_come.mp3");
    for (const Button& button : buttons())
        button.sprite->run(moveTo(1.0, {88, button.sprite->position().y}, backInOut));
    offerChoices(1.0);
}

void TubDecoration::offerChoices(Seconds lock)
{
    // Locked and used-up buttons fail this test and get no handler.
    for (const Button& button : buttons())
        if (button.sprite->opacity() == OpReady)
            frame_.awaitTap(button.sprite, [this, button] { pressButton(button); });
    // Dragging the knob tints the tub at each move; the other choices are offered again only on
    // release.
    frame_.awaitTap(colourKnob_, [this] {
        frame_.carry(
            {.onMove = [this](Vec2 finger) { slideKnob(finger.y); }, .onRelease = [this] { offerChoices(0); }});
    });
    // One index serves all the lists, which relies on `addItems` making five of each.
    for (int i = 0; i < std::ssize(panelTubs_); ++i) {
        // Designs and themes are numbered from 1, so the first item gives 1.
        frame_.awaitTap(panelTubs_[i], [this, i] { pickTub(i + 1); });
        frame_.awaitTap(panelThemes_[i], [this, i] { pickTheme(static_cast<Bathroom::Theme>(i + 1)); });
        // A sticker on the tub is not offered again, as its twin on the panel stays hidden.
        if (tubStickers_[i]->opacity() != kStuckOn)
            frame_.awaitTap(panelStickers_[i], [this, i] { pickSticker(panelStickers_[i], tubStickers_[i]); });
    }
    frame_.awaitTap(decoDone_, [this] { finish(); });
    frame_.touchmanage(lock);
}

// The old panel is put away before the new one opens, since both may use the same `panel_`.
void TubDecoration::pressButton(const Button& button)
{
    nextmove();
    // Equality, not a minimum, brings the done button in just once, on the fourth tap.
    if (++decoTaps_ == kTapsBeforeDone)
        decoDone_->run(doneButtonCome());
    button.sprite->run(hopAndTwirl());
    (this->*button.openPanel)();
    // Slightly longer than the panels' 1 s slide, so nothing is picked while it still moves.
    offerChoices(1.1);
}

void TubDecoration::nextmove()
{
    panel_.close();
    // Has to follow `close`, which may just have put these two at their row heights of 374 and
    // 274. `open` sends them to the row heights whatever their waiting place.
    panelThemes_[3]->setPosition({1172, 359});
    panelThemes_[4]->setPosition({1172, 254});
    colourPanel_->setPosition(kColoursAside);
    colourKnob_->setPosition(kKnobAside);
}

void TubDecoration::openTubs()
{
    panel_.open(panelTubs_);
}

void TubDecoration::openColours()
{
    frame_.ScreenshotGate();
    PlaySalonSound("woosh.mp3");
    colourPanel_->run(withSound("panel_come.mp3", moveTo(1.0, {712, 500}, backInOut)));
    colourKnob_->run(moveTo(1.0, {695, 632}, backInOut));
}

void TubDecoration::openStickers()
{
    logDetail("A2");
    panel_.open(panelStickers_);
    frame_.showDrag({{716, 621}, stickerZone_->position(), kSideways}, 1.0);
}

void TubDecoration::openThemes()
{
    panel_.open(panelThemes_);
}

void TubDecoration::pickTub(int design)
{
    frame_.ScreenshotGate();
    PlaySalonSound("starTouch.mp3");
    tub_.bathtubchnage(design);
    // Unlocks the rest after the first tub. A sticker button that is used up stays so when another
    // tub is picked.
    for (const Button& button : buttons())
        if (button.sprite->opacity() == kLocked)
            button.sprite->setOpacity(OpReady);
    offerChoices(0);
}

void TubDecoration::pickTheme(Bathroom::Theme theme)
{
    frame_.ScreenshotGate();
    PlaySalonSound("starTouch.mp3");
    room_.themechnage(theme);
    offerChoices(0);
}

void TubDecoration::slideKnob(float y)
{
    // Keeps the knob within its travel: a finger at 700 puts it at 671, and one at 300 at 317.
    if (y > 672)
        y = 671;
    else if (y < 316)
        y = 317;
    colourKnob_->setPosition({colourKnob_->position().x, y});
    for (const ColourBand& band : kColourBands)
        if (band.low < y && y < band.high)
            tub_.tint(band.tint);
}

// The sprite on the panel stays put and hides, marking the way home, while its twin for the tub is
// dragged in its stead.
void TubDecoration::pickSticker(Sprite* onPanel, Sprite* sticker)
{
    PlaySalonSound("starTouch.mp3");
    onPanel->hide();
    sticker->setPosition(onPanel->position());
    sticker->show();
    frame_.hold(sticker, {}, [this, onPanel, sticker] { dropSticker(onPanel, sticker); });
}

void TubDecoration::dropSticker(Sprite* onPanel, Sprite* sticker)
{
    if (!sticker->meets(stickerZone_)) {
        // The twin hides before the one on the panel shows, so the sticker is never seen twice.
        sticker->run(flyBack(onPanel->position()), hide(), [onPanel] { onPanel->show(); });
        return offerChoices(0.6);
    }
    frame_.ScreenshotGate();
    // Marks the sticker as placed, which `offerChoices` checks.
    sticker->setOpacity(kStuckOn);
    sticker->setPosition(frame_.touchPoint());
    frame_.hints->Particle("Cavity.plist", sticker->position(), 0);
    // With the last sticker placed, the button stops answering for good.
    if (++stickerCount_ == std::ssize(tubStickers_))
        stickerButton_->setOpacity(kUsedUp);
    offerChoices(0);
}

void TubDecoration::finish()
{
    room_.stopTune();
    tub_.settleOnDesign();
    decoDone_->setPosition(ParkPos);
    nextmove();
    for (const Button& button : buttons())
        button.sprite->setPosition({kButtonsAside, button.sprite->position().y});
    frame_.scheduleAfter(1.0, onDone_);
}

} // namespace bw::bath
