/*
 * Carries the nails from rough to filed, then keeps one picture per nail on the popup and on both
 * paws. A shape tap lights the file, a file tap starts a drag, and each move of that drag wears
 * down the rough nail under the file's tip. A nail worn to nothing is polished, and the last one
 * ends the drag and leads to `onFiled_`. Opacity holds the state: a thumb takes taps at `kLit`,
 * and a nail is rough while its `Sharpe_Dirt` is above 0.
 */
#include "levels/nails_party/nail_salon/shaping_popup.h"

#include "levels/nails_party/common/party_effects.h"
#include "levels/nails_party/nail_salon/tool_bar.h"

#include <algorithm>
#include <utility>

namespace bw::nails {
namespace {

constexpr Vec2 kNailSpots[] = {{307.1, 403.75}, {391.18, 409.23}, {475.08, 409.93}};
constexpr Vec2 kLeftPawSpots[] = {{168.13, 231.82}, {256, 238.73}, {340.99, 244.87}};
constexpr Vec2 kRightPawSpots[] = {{496.83, 230.29}, {584.7, 236.43}, {667.65, 246.4}};
constexpr Vec2 kFileHome{512, 151.99};
constexpr Vec2 kThumbSpots[] = {{236.54, 152.76}, {328.7, 152.76}, {420.86, 152.76}, kFileHome};
constexpr Vec2 kFarBelow{0, -1500};

// Both offsets add up: with the finger at (500, 300) the file stands at (455, 380) and its tip at
// (425, 425), clear of the finger.
constexpr Vec2 kFileFromFinger{-45, 80};
constexpr Vec2 kFileTip{-30, 45};

constexpr std::string_view kRoughNail = "NA_Popup_Use_0.png";

} // namespace

ShapingPopup::ShapingPopup(Salon& salon, Callback onFiled) : salon_(salon), onFiled_(std::move(onFiled))
{
    // The paw nails belong to the room and not to the popup's layer, so they neither open nor shut
    // with it. They stay hidden until `Close_Nail_Popup`.
    const auto addPawNail = [&](Vec2 spot) {
        return Gen.GetSprite(&salon, kRoughNail, spot, {.z = 5, .visible = false});
    };
    for (int nail = 0; nail < kNails; ++nail) {
        const Vec2 spot = kNailSpots[nail];
        nails_[nail] = {.spot = spot,
                        .Sharpe_Dirt = Gen.GetSprite(Nail_Popup, kRoughNail, spot),
                        .Popup_Nail_Art = Gen.GetSprite(Nail_Popup, kRoughNail, spot, {.visible = false}),
                        .Paw_Nail_Art = {addPawNail(kLeftPawSpots[nail]), addPawNail(kRightPawSpots[nail])}};
    }
    for (int thumb = 0; thumb < std::ssize(Popup_Thumb); ++thumb)
        Popup_Thumb[thumb] = Gen.GetSprite(Nail_Popup, numbered("NA_Popup_Thumb_%d.png", thumb + 1),
                                           kThumbSpots[thumb] + kFarBelow, {.visible = false});
    // A dim file refuses taps, so no nail can be filed before `pickShape` has lit it.
    file()->setOpacity(kDim);
    Final_Done = Gen.GetSprite(Nail_Popup, "NA_Done.png", {614, 776}, {.opacity = kDim});
}

// Runs as a member's initializer, before the constructor's body, so the card and the hand are in
// the layer before the nails and thumbs that lie on them.
Sprite* ShapingPopup::addCardAndPanel()
{
    Gen.GetSprite(Nail_Popup, "bg_black.png", kCentre);
    Gen.GetSprite(Nail_Popup, "NA_Dec_Popup.png", {384, 544});
    Gen.GetSprite(Nail_Popup, numbered("NA_puppy_hand_%d_3.png", game.which_puppy), kCentre);
    Sprite* panel = Gen.GetSprite(Nail_Popup, "NA_Popup_Panal.png", {384, 155});
    panel->setScale({0.75, 0.9});
    return panel;
}

void ShapingPopup::Open_Nail_Popup()
{
    salon_.Play_Dog_Animation();
    Nail_Popup->run(popupOpening());
    // The thumbs set off at 0.3, 0.6, 0.9 and 1.2 s, and the file, which is last, lands at 1.5 s,
    // before the hint at 2.0 s.
    for (int thumb = 0; thumb < std::ssize(Popup_Thumb); ++thumb)
        Popup_Thumb[thumb]->run(wait(0.3 * (thumb + 1)), show(),
                                withSound(kSwooshSound, moveTo(0.3, kThumbSpots[thumb])));
    salon_.hints->Arrow1Indi(kThumbSpots[0], {.delay = 2.0});
}

// Moves the thumbs away at once, without an action. The nails stay, since they are tapped and
// redrawn while they are decorated.
void ShapingPopup::removePanel()
{
    Popup_Panel->setPosition({384, -1500});
    for (int thumb = 0; thumb < std::ssize(Popup_Thumb); ++thumb)
        Popup_Thumb[thumb]->setPosition(kThumbSpots[thumb] + kFarBelow);
}

// Shaping.

void ShapingPopup::touchBegan(Vec2 point)
{
    // Shapes count from 1, as in the picture names and in `Selected_Nail_type`, while the span
    // counts from 0.
    for (int shape = 1; shape <= std::ssize(shapes()); ++shape)
        if (tapped(shapes()[shape - 1], point))
            return pickShape(shape);
    if (tapped(file(), point))
        takeFile();
}

// A thumb that runs an action is refused too: one still rising, the chosen shape while it wobbles,
// or the file on its way home.
bool ShapingPopup::tapped(const Sprite* thumb, Vec2 point) const
{
    return thumb->opacity() == kLit && thumb->runningActions() == 0 && salon_.tapped(thumb, point);
}

void ShapingPopup::pickShape(int shape)
{
    salon_.ScreenshotGate();
    salon_.acceptTap(0.3);
    salon_.hideHints();
    game.Selected_Nail_type = shape;
    for (int other = 0; other < std::ssize(shapes()); ++other) {
        // Comes before the new position, which a rise still under way would overwrite. The file is
        // not among the shapes and finishes its own rise.
        settle(shapes()[other]);
        // A quick child picks while the others are still on their way up.
        shapes()[other]->setPosition(kThumbSpots[other]);
        shapes()[other]->show();
    }
    shapes()[shape - 1]->run(wobble());
    // Shape 2 puts NA_Popup_Use_2.png on the nails here, and `polish` swaps it for
    // NA_Popup_Use_2_1.png once a nail is filed.
    showOnAllNails(engine().assets.image(numbered("NA_Popup_Use_%d.png", shape)));
    for (const Nail& nail : nails_)
        nail.Popup_Nail_Art->show();
    // True at the first pick only, so a child who changes the shape does not get the hint again.
    if (file()->opacity() == kDim) {
        file()->setOpacity(kLit);
        // The first time from the cutter's spot on the tool bar, which lies under the popup.
        salon_.hints->OneWayMove(Thumb_Pos(Tool::Cutter), nails_[0].spot, {.delay = 1.0});
    }
    salon_.sparkle({392.19, 426.03}, 0.3);
}

void ShapingPopup::takeFile()
{
    salon_.acceptTap(0.3);
    salon_.hideHints();
    // The shape is final once the file is taken: the shapes go dim, and letting go of the file
    // does not light them again.
    for (Sprite* shape : shapes()) {
        settle(shape);
        shape->setOpacity(kDim);
    }
    // The order counts: the powder is placed from the file's new position, and filing comes last.
    const auto follow = [this](Vec2 finger) {
        file()->setPosition(finger + kFileFromFinger);
        Powder_Particle->setPosition(file()->position() + kFileTip);
        fileNail();
    };
    // The tip that `tipMeets` tests is the same point at which the powder flies.
    salon_.carry({.tipOffset = kFileFromFinger + kFileTip, .onMove = follow, .onRelease = [this] { letGoOfFile(); }});
}

void ShapingPopup::fileNail()
{
    // Takes the first nail that is both rough and under the tip. A worn one is passed over, so a
    // tip that covers two nails goes on with the other.
    const auto* nail = std::ranges::find_if(
        nails_, [this](const Nail& each) { return each.rough() && salon_.tipMeets(each.Sharpe_Dirt); });
    if (nail == nails_.end())
        return;
    salon_.hints->HideArrow1();
    // `Bg` is also the tap throttle, so each play keeps taps deaf for 0.79 s, and the throttle of
    // taking the file holds back the first play for 0.3 s.
    if (salon_.playRubSound(kTowelRub, salon_.Bg))
        startEmitting(Powder_Particle);
    const int index = static_cast<int>(nail - nails_.begin());
    // From a full opacity of 255, at 2 a move, a nail takes 128 moves that touch it.
    if (rubOff(nail->Sharpe_Dirt, 2, "Sharpe_Dirt[%d]=%d", index + 1))
        polish(index);
}

// Called once the nail's dirt is gone, so `firstRoughNail` cannot find this nail again, and null
// means that all are filed.
void ShapingPopup::polish(int nail)
{
    showOnNail(nail, engine().assets.image(numbered("NA_Popup_Use_%d_1.png", game.Selected_Nail_type)));
    salon_.sparkle(nails_[nail].spot);
    salon_.hideHints();
    if (const Nail* next = firstRoughNail())
        salon_.hints->Arrow1Indi(next->spot, {});
    else
        finishFiling();
}

void ShapingPopup::letGoOfFile()
{
    // The hint waits until the file is home. Until then the file runs an action and cannot be
    // taken.
    file()->run(moveTo(0.5, kFileHome), [this] { hintAtFiling(); });
    stopEmitting(Powder_Particle);
    salon_.letGo();
}

void ShapingPopup::finishFiling()
{
    salon_.ScreenshotGate();
    // The finger is still down, as filing happens during its move. The drag has to end before the
    // file is sent home, or the next move would pull it back.
    salon_.endDrag();
    salon_.throttle(0.5);
    PlaySalonSound(kPutBackSound);
    stopEmitting(Powder_Particle);
    // `onFiled_` comes about 1.5 s later: 0.5 s for the way home and a pause of 1.0 s.
    file()->run(moveTo(0.5, kFileHome), become(kDim), wait(1.0), [this] {
        for (int nail = 0; nail < kNails; ++nail)
            salon_.hints->Round1Indi1(nail + 1, nails_[nail].spot, {});
        onFiled_();
    });
}

void ShapingPopup::hintAtFiling()
{
    // With no rough nail left this just clears the hints.
    salon_.hideHints();
    if (const Nail* nail = firstRoughNail())
        salon_.hints->OneWayMove({514.05, 155.83}, nail->spot, {});
}

const ShapingPopup::Nail* ShapingPopup::firstRoughNail() const
{
    const auto* found = std::ranges::find_if(nails_, &Nail::rough);
    return found == nails_.end() ? nullptr : found;
}

// The filed nails.

std::optional<int> ShapingPopup::tappedNail(Vec2 point) const
{
    for (int nail = 0; nail < kNails; ++nail)
        if (salon_.tapped(nails_[nail].Popup_Nail_Art, point))
            return nail;
    return std::nullopt;
}

// The paw sprites change even while hidden, so closing the popup has nothing to copy.
void ShapingPopup::showOnNail(int nail, const TexturePtr& picture)
{
    nails_[nail].Popup_Nail_Art->setTexture(picture);
    for (Sprite* onPaw : nails_[nail].Paw_Nail_Art)
        onPaw->setTexture(picture);
}

void ShapingPopup::showOnAllNails(const TexturePtr& picture)
{
    for (int nail = 0; nail < kNails; ++nail)
        showOnNail(nail, picture);
}

void ShapingPopup::lightDone()
{
    // `tappedDone` reads this opacity, so it is the permission to close as well as the look.
    Final_Done->setOpacity(kLit);
    Final_Done->run(forever(party::squash()));
}

void ShapingPopup::dimDone()
{
    Final_Done->setOpacity(kDim);
    settle(Final_Done);
}

void ShapingPopup::Close_Nail_Popup()
{
    for (const Nail& nail : nails_)
        for (Sprite* onPaw : nail.Paw_Nail_Art)
            onPaw->show();
    // Refuses a second tap on Done and ends its endless squash before the bounce. The popup shuts
    // after that bounce, when the paw nails are already in place.
    dimDone();
    Final_Done->run(bounce(), [this] { Nail_Popup->run(popupShutting()); });
}

} // namespace bw::nails
