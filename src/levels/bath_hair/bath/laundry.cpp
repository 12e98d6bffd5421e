/*
 * Leads the child through the washing as a chain of steps, each of which sets up the next when its
 * animation ends. Taps on the machine go through askFor, while the drags share one path: begin
 * clears the delivered flags, offer waits for a tap, pickUp starts the drag, and the handler named
 * in the errand finishes it. That handler offers the chore again until allDelivered holds. The
 * field latest_ remembers the cloth last picked up, which the powder and peg errands work on.
 */
#include "levels/bath_hair/bath/laundry.h"

#include "levels/bath_hair/bath/puppy.h"

#include <algorithm>

namespace bw::bath {
namespace {

// Places for one cloth. The rows of kClothes are matched to clothes_ by position, so the two must
// keep the same order.
struct ClothLayout {
    std::string_view slot;
    std::string_view washedImage;
    Vec2 onPuppy{};
    float onPuppyScale = 1;
    Vec2 inBasket{};
    float fromBasketScale = 1;
    Vec2 inDrum{};
};

constexpr ClothLayout kClothes[] = {
    {"Cloth_2", "basket_cloth_01bathnnew.png", {256.562, 306.557}, 2.5, {609, 173}, 2, {386, 386}},
    {"Cloth_3", "basket_cloth_02bathnnew.png", {249.094, 163.396}, 1.5, {653, 181}, 1, {397, 384}},
    {"Cloth_1", "basket_cloth_03bathnnew.png", {257.314, 662.095}, 2.5, {619, 218}, 1, {411, 384}},
};

// Places on the clothesline for one cloth and its peg, again matched to clothes_ by position.
struct LineLayout {
    Vec2 outline{};
    Vec2 pinShadow{};
    Vec2 pinBack{};
    Vec2 pinTop{};
    Vec2 pinHint{};
};

constexpr LineLayout kLine[] = {
    {{581, 652}, {573, 740}, {573, 740}, {573, 740}, {573, 739}},
    {{359, 686}, {357, 738}, {357, 758}, {357, 758}, {356, 688}},
    {{171, 654}, {156, 747}, {166, 747}, {156, 747}, {170, 743}},
};

constexpr Vec2 kBasketMouth{637, 92};
constexpr Vec2 kPowderBox{160, 130};
constexpr Vec2 kPegWaits{1158, 379};
constexpr Vec2 kPegPlateWaits{1143, 396};
constexpr Look kHidden{.visible = false};

/// Spins down into the basket from above it.
Action tumble(Vec2 basket, float fromHeight, float toHeight)
{
    // The heights are measured from the basket place: for one at y 173, with 150 and 100, the
    // cloth drops from y 323 to 273 in half a second while turning once. It ends hidden, and the
    // caller then shows the lying cloth.
    const Action fall = together(moveTo(0.5, basket + Vec2{0, toHeight}), rotateBy(0.5, 360), scaleTo(0.5, 0.7));
    return sequence(place(basket + Vec2{0, fromHeight}), withSound("item_dust.mp3", fall), hide());
}

} // namespace

Laundry::Laundry(BathFrame& frame, Skeleton* puppy)
    : frame_(frame), puppy_(puppy), machineButton_(Gen.GetSprite(&frame, "Machine_buttonbathn.png", {-411, 522})),
      machine_(frame)
{
    for (int i = 0; Cloth & cloth : clothes_) {
        // The index is raised here, so the layouts are read from 0 but the picture numbers below
        // start at 1: the first cloth takes kClothes[0] and cloth_01bathn.png.
        const ClothLayout& layout = kClothes[i++];
        cloth.slot = layout.slot;
        cloth.washedImage = layout.washedImage;
        cloth.inDrum = Gen.GetSprite(machine_.machineLayer, numbered("cloth_0%dbathn.png", i), layout.inDrum, kHidden);
    }
    for (Cloth* cloth : {&socks_, &shirt_, &hat_})
        cloth->washed = Gen.GetSprite(&frame, cloth->washedImage, {393, 403}, {.scale = 0.7, .visible = false});
    powderPanel_ = Gen.GetSprite(&frame, "powder_panelbathn.png", {-350, 125});
    powder_ = Gen.GetSprite(&frame, "powder_01bathn.png", {297.655, 885.358}, kHidden);
    // The line is added before the basket, so that the basket and the clothes taken from it are
    // drawn over the outdoor scene.
    addClothesline();
    addBasket();
    laundryDone_ = addDoneButton(&frame);
}

void Laundry::addClothesline()
{
    clotheslineLayer_ = frame_.add<Layer>();
    // Scaled to nothing until goOutside opens the view.
    clotheslineLayer_->setScale(0);
    Gen.GetSprite(clotheslineLayer_, "Outside_bgbathn.png", kCentre);
    for (int i = 0; Cloth & cloth : clothes_) {
        const LineLayout& layout = kLine[i++];
        // Added in this order so that the cloth hangs between the back and the top of its peg.
        // Both halves stay hidden until pegOnLine.
        cloth.pinBack = Gen.GetSprite(clotheslineLayer_, "cloth_pin_backbathn.png", layout.pinBack, kHidden);
        cloth.onLine = Gen.GetSprite(clotheslineLayer_, numbered("Shadow_0%dbathn.png", i), layout.outline);
        cloth.pinShadow = Gen.GetSprite(clotheslineLayer_, "pin_shadowbathn.png", layout.pinShadow);
        cloth.pinTop = Gen.GetSprite(clotheslineLayer_, "cloth_pin_topbathn.png", layout.pinTop, kHidden);
        cloth.pinHint = layout.pinHint;
    }
    pinPanelPaw_ = Gen.GetSprite(&frame_, "paw_handbathn.png", kPegPlateWaits, {.scale = 0.3});
    pinPanel_ = Gen.GetSprite(&frame_, "panel_pinbathn.png", kPegWaits);
}

void Laundry::addBasket()
{
    basketLayer_ = frame_.add<Layer>();
    basketLayer_->setPosition({500, -110});
    Gen.GetSprite(basketLayer_, "Basket_topbathn.png", {623, 190});
    for (int i = 0; Cloth & cloth : clothes_) {
        const ClothLayout& layout = kClothes[i++];
        const std::string crumpled = numbered("basket_cloth_0%dbathn.png", i);
        cloth.inBasket = Gen.GetSprite(basketLayer_, crumpled, layout.inBasket, kHidden);
        // The copies that get dragged belong to the frame and not to the basket layer, so they can
        // leave the basket and do not move with it.
        cloth.onPuppy = Gen.GetSprite(&frame_, numbered("cloth_0%dbathn.png", i), layout.onPuppy,
                                      {.scale = layout.onPuppyScale, .visible = false});
        cloth.fromBasket =
            Gen.GetSprite(&frame_, crumpled, kBasketMouth, {.scale = layout.fromBasketScale, .visible = false});
    }
    Gen.GetSprite(basketLayer_, "Basket_backbathn.png", {623, 190});
    // During unloading the socks and the shirt swap places as drop targets, while the hat keeps
    // its own.
    socks_.unloadedOnto = shirt_.inBasket;
    shirt_.unloadedOnto = socks_.inBasket;
    hat_.unloadedOnto = hat_.inBasket;
}

// The drags.

Laundry::Errand Laundry::errand(Chore chore, const Cloth& cloth) const
{
    const auto hint = [](Vec2 from, Vec2 to) { return std::optional<DragHint>({from, to, kSideways}); };
    // The hand starts beside the hat, so it has nothing to show once that is off.
    const auto hatHint = hat_.delivered ? std::nullopt : hint({424, 525}, {631, 234});
    // Indexed by the value of Chore, so the rows must follow the order of that enum. A row names
    // what is carried, where it must arrive, the hint, the handler and the clicks, then whatever
    // the carried sprite replaces while in hand.
    const Errand byChore[] = {
        {cloth.onPuppy, cloth.inBasket, hatHint, &Laundry::dropInBasket, 1, nullptr, cloth.slot},
        {cloth.fromBasket, cloth.inDrum, hint({628, 119}, {430, 406}), &Laundry::dropInDrum, 2, cloth.inBasket},
        {powderPanel_, powder_, hint({160, 105}, {230.4, 762.24}), &Laundry::pourPowder},
        {cloth.washed, cloth.unloadedOnto, hint({407, 413}, {657, 124}), &Laundry::unloadIntoBasket, 2},
        {cloth.fromBasket, cloth.onLine, hint({617, 130}, {361, 676}), &Laundry::hangOnLine, 2, cloth.inBasket},
        {pinPanel_, cloth.pinBack, hint({657, 376}, cloth.pinHint), &Laundry::pegOnLine},
    };
    return byChore[static_cast<int>(chore)];
}

void Laundry::begin(Chore chore, Seconds delay)
{
    // Starts the count afresh, since each round moves all three clothes again. Use offer alone to
    // carry on with a round.
    for (Cloth& cloth : clothes_)
        cloth.delivered = false;
    offer(chore, delay, delay);
}

void Laundry::offer(Chore chore, Seconds lock, Seconds hintDelay)
{
    const auto await = [this, chore](Cloth& cloth) {
        frame_.awaitTap(errand(chore, cloth).carried, [this, chore, &cloth] { pickUp(chore, cloth); });
    };
    // There is a single powder box and a single peg, so one tap target is enough, and the cloth
    // only tells the errand where to go.
    if (chore == Chore::AddPowder || chore == Chore::Peg) {
        await(*latest_);
    } else {
        // Where they lie on one another, the first in this order is taken.
        const auto order =
            chore == Chore::Unload ? std::array{&socks_, &shirt_, &hat_} : std::array{&shirt_, &socks_, &hat_};
        for (Cloth* cloth : order)
            if (!cloth->delivered)
                await(*cloth);
    }
    frame_.touchmanage(lock);
    // Only the peg hint depends on the cloth passed in; the undressing hint may be absent.
    if (const std::optional<DragHint> hint = errand(chore, *latest_).hint)
        frame_.showDrag(*hint, hintDelay);
}

void Laundry::pickUp(Chore chore, Cloth& cloth)
{
    const Errand task = errand(chore, cloth);
    // The errand is captured by value because both callbacks are used after pickUp has returned.
    const auto deliverOnArrival = [this, task, &cloth] {
        if (!task.carried->meets(task.target))
            return;
        frame_.endDrag();
        // Set before the handler runs, because the handlers test allDelivered to choose between
        // another offer and the next step.
        cloth.delivered = true;
        (this->*task.deliver)(cloth);
    };
    const auto putBack = [this, task, chore, home = task.carried->position()] {
        // What the sprite stood for reappears only after the flight home, so the cloth is not seen
        // twice. The 0.6 s lock covers the new offer meanwhile.
        task.carried->run(flyBack(home), [this, task] { setInHand(task, false); });
        offer(chore, 0.6, 0.5);
    };
    latest_ = &cloth;
    for (int click = 0; click < task.clicks; ++click)
        PlaySalonSound("button_touch.mp3");
    setInHand(task, true);
    frame_.hold(task.carried, deliverOnArrival, putBack);
}

// Swaps the resting picture and the dragged one. A cloth in the basket is a sprite to hide, and
// one on the puppy is a skeleton slot to make transparent. Powder, washed clothes and pegs have
// neither and stay visible, hence the early return.
void Laundry::setInHand(const Errand& errand, bool inHand)
{
    if (errand.standsFor)
        errand.standsFor->setVisible(!inHand);
    else if (!errand.slot.empty())
        puppy_->setSlotAlpha(errand.slot, inHand ? 0 : 1);
    else
        return;
    errand.carried->setVisible(inHand);
}

bool Laundry::allDelivered() const
{
    return std::ranges::all_of(clothes_, &Cloth::delivered);
}

// One delay serves both the touch lock and the hint, so the hand appears when the part can be
// tapped.
void Laundry::askFor(const Node* part, Vec2 hint, Seconds delay, void (Laundry::*onTap)())
{
    frame_.awaitButton(part, [this, onTap] { (this->*onTap)(); });
    frame_.touchmanage(delay);
    frame_.showTap(hint, delay);
}

void Laundry::basketComes()
{
    basketLayer_->run(springTo({0, -110}));
}

void Laundry::basketLeaves(Seconds delay, Easing easing, Seconds burstDelay)
{
    frame_.ScreenshotGate();
    frame_.hints->Particle("toolParticel_4.plist", {629, 137}, burstDelay);
    basketLayer_->run(wait(delay), withSound("tool_fly_back.mp3", moveTo(0.5, {500, 0}, easing)));
}

// Off the puppy.

void Laundry::start(Callback onDone)
{
    onDone_ = std::move(onDone);
    basketLayer_->run(springTo({0, 0}));
    frame_.scheduleAfter(1.0, Dog_Idel_Sound);
    begin(Chore::Undress, 1.0);
}

void Laundry::dropInBasket(Cloth& cloth)
{
    // The next offer is made only once this cloth has landed, so no two are in the air together.
    cloth.onPuppy->run(tumble(cloth.inBasket->position(), 150, 100), [this, &cloth] {
        cloth.inBasket->show();
        if (allDelivered())
            return sendPuppyOff();
        offer(Chore::Undress, 0.6, 0.5);
        frame_.hints->Particle("toolsParticle_3.plist", cloth.inBasket->position(), 0.5);
    });
}

void Laundry::sendPuppyOff()
{
    basketLeaves(0.5, linear, 0.5);
    puppy_->run(
        wait(1.0), [this] { puppyposechange(puppy_, Mood::Calm); }, moveBy(2.0, {1000, 0}));
    // The puppy waits 1 s and walks for 2 s, so the machine button slides in just as it has gone.
    frame_.scheduleAfter(3.0, [this] {
        machineButton_->run(springTo({89, 522}));
        askFor(machineButton_, {86, 617}, 1.0, &Laundry::bringMachine);
    });
}

// Through the machine.

void Laundry::bringMachine()
{
    machineButton_->setPosition(ParkPos);
    machine_.comeIn();
    frame_.scheduleAfter(1.0, [this] { basketComes(); });
    frame_.awaitButton(machine_.doorClosed, [this] { openDoor(); });
    frame_.touchmanage(2.0);
    frame_.showTap({394, 458}, 1.0);
}

void Laundry::openDoor()
{
    machine_.setDoorOpen(true);
    begin(Chore::Load, 1.0);
}

void Laundry::dropInDrum(Cloth& cloth)
{
    frame_.hints->Particle("shoes_particle.plist", cloth.inDrum->position(), 1.0);
    // Put back at the mouth of the basket because the same sprite is picked up from there again
    // when the clothes are hung.
    cloth.fromBasket->run(hopInto(cloth.inDrum->position()), hide(), place(kBasketMouth), [this, &cloth] {
        cloth.inDrum->show();
        if (!allDelivered())
            return offer(Chore::Load, 0, 0);
        basketLeaves(1.0, backInOut, 1.0);
        // The basket waits 1 s and takes 0.5 s to leave, so it is gone before the door is asked
        // for.
        frame_.scheduleAfter(2.0, [this] { askFor(machine_.doorOpen, {152, 452}, 1.0, &Laundry::shutDoor); });
    });
}

void Laundry::shutDoor()
{
    machine_.setDoorOpen(false);
    // The drum is emptied behind the closed door; when it opens again, the separate washed sprites
    // take over.
    for (const Cloth& cloth : clothes_)
        cloth.inDrum->hide();
    askFor(machine_.lidOpen, {206.85, 844.38}, 1.0, &Laundry::openLid);
}

void Laundry::openLid()
{
    machine_.setLidOpen(true);
    frame_.scheduleAfter(1.0, [this] {
        powderPanel_->run(springTo(kPowderBox));
        // Offered without begin, as no cloth is moved here. The flags stay set from loading until
        // unloading clears them.
        offer(Chore::AddPowder, 1.0, 1.0);
    });
}

// The cloth goes unused, but the parameter is needed for the signature that all the errand
// handlers share.
void Laundry::pourPowder(Cloth& /*cloth*/)
{
    frame_.loopSound.start("XW_add_powder.mp3");
    powderPanel_->hide();
    powder_->show();
    powder_->run(animate(0.5, numberedRange("powder_0%dbathn.png", 1, 5)), hide(), [this] { putPowderAway(); });
}

void Laundry::putPowderAway()
{
    frame_.loopSound.stop();
    frame_.ScreenshotGate();
    frame_.hints->Particle("toolParticle_5.plist", {383, 575}, 1.0);
    powderPanel_->show();
    // Back to its place, a pause and the way out take 0.5 s each. The lid is asked for after 2 s,
    // when the box has left.
    powderPanel_->run(moveTo(0.5, kPowderBox), wait(0.5),
                      withSound("tool_fly_back.mp3", moveTo(0.5, {-340, 130}, backInOut)));
    askFor(machine_.lidClosed, {212.99, 787.7}, 2.0, &Laundry::shutLid);
}

void Laundry::shutLid()
{
    machine_.setLidOpen(false);
    frame_.awaitTap(machine_.onButton, [this] { startWash(); });
    frame_.touchmanage(1.0);
    frame_.showTap({441.34, 845.91}, 1.0);
}

void Laundry::startWash()
{
    machine_.wash([this] { askFor(machine_.doorClosed, {375, 431}, 1.0, &Laundry::openWashedLoad); });
}

void Laundry::openWashedLoad()
{
    machine_.setDoorOpen(true, 0);
    for (const Cloth& cloth : clothes_) {
        cloth.washed->show();
        // Both pictures change now, since from here on the basket holds clean clothes: first as
        // they are unloaded, then as they are taken out to be hung. The lying ones were hidden one
        // by one while loading, so the basket returns empty.
        cloth.inBasket->setTexture(cloth.washedImage);
        cloth.fromBasket->setTexture(cloth.washedImage);
    }
    frame_.scheduleAfter(0.5, [this] {
        basketComes();
        begin(Chore::Unload, 1.0);
    });
}

void Laundry::unloadIntoBasket(Cloth& cloth)
{
    logDetail("A1");
    // Raised so that the falling cloth is drawn over its neighbours with a lower z.
    cloth.washed->setZ(5);
    cloth.washed->run(tumble(cloth.unloadedOnto->position(), 90, 60), [this, &cloth] {
        cloth.inBasket->show();
        if (!allDelivered())
            return offer(Chore::Unload, 0, 0);
        frame_.ScreenshotGate();
        laundryDone_->run(doneButtonCome());
        frame_.awaitButton(laundryDone_, [this] { goOutside(); });
        frame_.touchmanage(1.0);
    });
}

// Onto the line.

void Laundry::goOutside()
{
    laundryDone_->setPosition(ParkPos);
    clotheslineLayer_->run(openView());
    frame_.scheduleAfter(1.0, [this] {
        basketComes();
        begin(Chore::Hang, 1.0);
    });
}

void Laundry::hangOnLine(Cloth& cloth)
{
    frame_.hints->Particle("newParticles_3.plist", cloth.onLine->position(), 1.0);
    cloth.fromBasket->run(hopInto(cloth.onLine->position()), hide(), [this, &cloth] {
        // The outline sprite itself becomes the hanging cloth. The shirt and the hat also need
        // turning, and the hat is shifted from its outline place to {191, 684}.
        cloth.onLine->setTexture(cloth.washedImage);
        if (&cloth == &shirt_) {
            cloth.onLine->setRotation(180);
        } else if (&cloth == &hat_) {
            cloth.onLine->setRotation(60);
            cloth.onLine->setPosition({191, 684});
        }
        bringPeg();
    });
}

void Laundry::bringPeg()
{
    machine_.leave();
    pinPanelPaw_->run(springTo({643, 396}));
    // The one peg sprite serves all three clothes. The last pegging left it hidden on the line, so
    // it goes back to its start and is shown before sliding in.
    pinPanel_->setPosition(kPegWaits);
    pinPanel_->show();
    pinPanel_->run(moveTo(0.5, {658, 379}, elasticOut));
    // It must be offer and not begin: clearing the flags here would put clothes that already hang
    // up for hanging again.
    offer(Chore::Peg, 1.0, 1.0);
}

void Laundry::pegOnLine(Cloth& cloth)
{
    pinPanelPaw_->setPosition(kPegPlateWaits);
    frame_.hints->Particle("brambleway.plist", cloth.pinBack->position(), 1.0);
    pinPanel_->run(hopInto(cloth.pinBack->position()), hide(), [this, &cloth] {
        cloth.pinBack->show();
        cloth.pinTop->show();
        cloth.pinShadow->hide();
        // The flags still tell which clothes were hung, as pegging only sets the one of the latest
        // cloth again. Hanging and pegging therefore alternate until the third peg is in.
        if (!allDelivered())
            return offer(Chore::Hang, 0, 0);
        basketLeaves(1.0, backInOut, 1.0);
        frame_.scheduleAfter(2.0, [this] { goInside(); });
    });
}

void Laundry::goInside()
{
    frame_.hints->Particle("end_part.plist", kCentre, 0);
    // The closing view is the last step; onDone_ then hands control back to whoever called start.
    clotheslineLayer_->run(wait(1.0), closeView(), onDone_);
}

} // namespace bw::bath
