/*
 * Runs the dough kitchen as a chain of stages, from the tap that opens the popup to the mixer.
 * arm() offers the one thing the current stage needs, and touch() starts its drag together with
 * the action to run over the bowl. That action reveals the ingredient's layer in the bowl and arms
 * the next stage after a short delay. The flour alone takes two legs, jar and then bowl, with
 * scoopFilled_ remembering which one is due. After mix() the chain leaves this class through
 * onMixed_.
 */
#include "levels/chapter2/feeding/dough.h"

namespace bw::feeding {
namespace {

constexpr Vec2 kBowlPlace{175, 347};
constexpr Vec2 kJarMouth{645, 431};
constexpr Vec2 kFullScoopRest{637, 463};
constexpr Vec2 kMixerInBowl{142, 144};

constexpr Utensil::Kind kScoop{
    .resting = "WQF_250520_V3_FlourBwlB.png", .held = "WQF_250520_V3_FlourBwlB1.png", .home = {534, 280}};
constexpr Utensil::Kind kButterBowl{
    .resting = "WQF_250520_V3R2_ButterBWlB.png", .held = "WQF_250520_V3R2_ButterBWlB1.png", .home = {89, 628}};
constexpr Utensil::Kind kSugarBowl{
    .resting = "WQF_250520_V3R2_SugarBwlB.png", .held = "WQF_250520_V3R2_SugarBwlB1.png", .home = {295, 628}};
constexpr Utensil::Kind kPowderPack{
    .resting = "WQF_250520_V3R2_Powder.png", .held = "WQF_250520_V3R2_PowderU.png", .home = {703, 643}};
constexpr Utensil::Kind kMilkPack{
    .resting = "WQF_250520_V3R2_Milk.png", .held = "WQF_250520_V3R2_MilkU.png", .home = {94, 798}};
constexpr Utensil::Kind kEssenceBottle{
    .resting = "WQF_250520_V3R2_EssanceB.png", .held = "WQF_250520_V3R2_EssanceB1.png", .home = {290, 798}};
constexpr Utensil::Kind kMixer{
    .resting = "WQF_250520_V3R2_Mixer.png", .held = "WQF_250520_V3R2_MixerU1.png", .home = {524, 744}, .heldZ = 2};

constexpr Pour kFlourPour{
    .from = {277, 478}, .length = 1.5, .stream = "WQF_250520_V3R2_FlourPar.plist", .spout = {25, 57}};
// No stream, since the lump slides out whole. The 1.2 s leave room for the slide in tipOut(),
// which takes 1.0 s.
constexpr Pour kLumpPour{.from = {298, 490}, .length = 1.2};
constexpr Pour kPowderPour{
    .from = {320, 466}, .length = 1.5, .stream = "WQF_250520_V3R2_PowderPar.plist", .spout = {25, 124}};
constexpr Pour kMilkPour{
    .from = {314, 500}, .length = 2.3, .stream = "WQF_250520_V3R2_MilkPar.plist", .spout = {36, 173}};
constexpr Pour kEssencePour{
    .from = {299, 507}, .length = 2.3, .stream = "WQF_250520_V3R2_EssencePar.plist", .spout = {29, 180}};

} // namespace

// Layers that fade in start at opacity 0, while those that appear at once start invisible and need
// show(). The front comes after the ingredients, so that they seem to lie in the bowl, and the
// mixer head comes last, on top.
DoughMixing::Bowl::Bowl(Node* popup)
    : sprite(Gen.GetSprite(popup, "WQF_250520_BV_BigBBack2.png", kBowlPlace)),
      flour(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBFlour.png", {.opacity = 0})),
      egg(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBEgg.png", {.visible = false})),
      butter(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBButter.png", {.visible = false})),
      sugar(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBSugar.png", {.visible = false})),
      powder(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBPowder.png", {.opacity = 0})),
      milk(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBMilk.png", {.opacity = 0})),
      essence(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBEssence.png", {.opacity = 0})),
      front(Gen.GetCentredSprite(sprite, "WQF_250520_BV_BigBFrnt.png")),
      mixerHead(Gen.GetSprite(sprite, "WQF_250520_V3R2_MixerU.png", kMixerInBowl, {.visible = false}))
{
}

// Members are initialised in the order of their declaration in the header, whatever the order
// here. The popup has to come first, because the bowl and the utensils are built on it. The
// carried egg belongs to the level instead and has no picture until carryEgg() gives it one.
DoughMixing::DoughMixing(Level& level, Sprite* button, Callback onMixed)
    : level_(level), button_(button), onMixed_(std::move(onMixed)), biscuitPopup_(addKitchenPopup(level)),
      mixingBowl_(biscuitPopup_), flourJar_(Gen.GetSprite(biscuitPopup_, "WQF_250520_V3_FlourB.png", {630, 378})),
      flourScoop_(level, biscuitPopup_, kScoop), milkPack_(level, biscuitPopup_, kMilkPack),
      essenceBottle_(level, biscuitPopup_, kEssenceBottle), mixer_(level, biscuitPopup_, kMixer),
      eggPlate_(Gen.GetSprite(biscuitPopup_, "WQF_250520_V3R2_EggPlate.png", {518, 610})),
      butterBowl_(level, biscuitPopup_, kButterBowl), sugarBowl_(level, biscuitPopup_, kSugarBowl),
      powderPack_(level, biscuitPopup_, kPowderPack), carriedEgg_(Gen.GetSprite(&level)),
      flourScoopFill_(flourScoop_.addLayer("WQF_250520_V3_FlourM.png", {.visible = false})),
      essenceFill_(essenceBottle_.addLayer("WQF_250520_V3R2_EssanceM.png")),
      egg_(Gen.GetCentredSprite(eggPlate_, "WQF_250520_V3R2_Egg.png")),
      butterBowlFill_(butterBowl_.addLayer("WQF_250520_V3R2_ButterBWlM.png")),
      sugarBowlFill_(sugarBowl_.addLayer("WQF_250520_V3R2_SugarBwlM.png"))
{
    // The scoop's worth of flour goes between the jar's two other pictures, which is why these
    // three are made in this order.
    Gen.GetCentredSprite(flourJar_, "WQF_250520_V3_FlourM1.png");
    flourJarScoopFlour_ = Gen.GetSprite(flourJar_, "WQF_250520_V3_FlourM.png", {109, 170});
    Gen.GetCentredSprite(flourJar_, "WQF_250520_V3_FlourU.png");
    // The front layers are added in the body, after the fills from the initialiser list, so that
    // each fill lies behind its front.
    flourScoop_.addLayer("WQF_250520_V3_FlourBwlU.png");
    essenceBottle_.addLayer("WQF_250520_V3R2_EssanceU.png");
    essenceBottle_.addCap("WQF_250520_V3R2_EssanceC.png");
    butterBowl_.addLayer("WQF_250520_V3R2_ButterBWlU.png");
    sugarBowl_.addLayer("WQF_250520_V3R2_SugarBwlU.png");
}

void DoughMixing::arm()
{
    switch (level_.stage) {
    case Stage::OpenDough:
        return armTap(level_, button_);
    case Stage::Flour:
        return armScoop();
    case Stage::Egg:
        return armDrag(level_, eggPlate_, kBowlPlace);
    case Stage::Butter:
        return butterBowl_.arm(kBowlPlace);
    case Stage::Sugar:
        return sugarBowl_.arm(kBowlPlace);
    case Stage::BakingPowder:
        return powderPack_.arm(kBowlPlace);
    case Stage::Milk:
        return milkPack_.arm(kBowlPlace);
    case Stage::Essence:
        return essenceBottle_.arm(kBowlPlace);
    // Every stage not listed above ends up at the mixer, so a new stage needs its own case.
    default:
        return mixer_.arm(kBowlPlace);
    }
}

void DoughMixing::touch(Vec2 point)
{
    // The first thing that accepts the touch decides the step; the stage itself is not looked at
    // here. The action for the bowl is built at once, but runs only if the drag gets there.
    const Bowl& bowl = mixingBowl_;
    if (level_.pick(button_, point))
        open();
    else if (flourScoop_.pick(point))
        scoopFilled_ ? carryFullScoop() : carryEmptyScoop();
    else if (level_.pick(eggPlate_, point))
        carryEgg();
    else if (butterBowl_.pick(point))
        butterBowl_.carryTo(bowl.sprite, tipOut(butterBowl_, butterBowlFill_, bowl.butter));
    else if (sugarBowl_.pick(point))
        sugarBowl_.carryTo(bowl.sprite, tipOut(sugarBowl_, sugarBowlFill_, bowl.sugar));
    else if (powderPack_.pick(point))
        powderPack_.carryTo(bowl.sprite, pourIn(powderPack_, kPowderPour, levelSound(kPowderSound), bowl.powder, 1.2));
    else if (milkPack_.pick(point))
        milkPack_.carryTo(bowl.sprite, pourIn(milkPack_, kMilkPour, levelSound(kLiquidSound), bowl.milk, 2.0));
    else if (essenceBottle_.pick(point))
        essenceBottle_.carryTo(bowl.sprite, pourEssence());
    else if (mixer_.pick(point))
        mixer_.carryTo(bowl.sprite, sequence(FlyHome(level_.placeOf(bowl.mixerHead)), [this] { mix(); }));
}

void DoughMixing::open()
{
    biscuitPopup_->run(popIn());
    // Arms the flour by name, whereas the ingredients from the flour to the essence, bar the egg,
    // go on through nextStage().
    level_.armAfter(0.3, Stage::Flour);
}

void DoughMixing::armScoop()
{
    // True when the child let go of a full scoop on the way to the bowl: only the second leg is
    // left to do.
    if (scoopFilled_) {
        level_.DropZone->setPosition({181, 362});
        return flourScoop_.arm(kBowlPlace);
    }
    level_.DropZone->setPosition(kJarMouth);
    flourScoop_.sprite->setOpacity(OpArmed);
    // The hint shows the whole way in one go: from the scoop's home to the flour in the jar and on
    // to the bowl.
    Gen.SetDoubleMoveInstruction(&level_, kScoop.home, level_.placeOf(flourJarScoopFlour_), kBowlPlace);
}

// Does not use deliver(), because that ends the drag at the target, and here the same drag must
// continue to the bowl.
void DoughMixing::carryEmptyScoop()
{
    const auto moved = [this](Vec2 /*point*/) {
        if (level_.tipMeets(level_.DropZone))
            dipScoop();
    };
    const auto letGoEarly = [this] {
        flourScoop_.sprite->run(flourScoop_.goHome());
        level_.rearm();
    };
    level_.carry({.carried = flourScoop_.sprite, .onMove = moved, .onRelease = letGoEarly});
}

void DoughMixing::dipScoop()
{
    // Stays set from now on, so that arming the stage again after an early release does not ask
    // for a second dip.
    scoopFilled_ = true;
    flourScoopFill_->show();
    flourJarScoopFlour_->hide();
    carryFullScoop(); // The same touch goes on to the bowl.
}

// An early release leaves the scoop beside the jar and still full, not at its home. deliver() then
// arms the stage again, and armScoop() takes its branch for the full scoop.
void DoughMixing::carryFullScoop()
{
    deliver(level_, {.carried = flourScoop_.sprite,
                     .target = mixingBowl_.sprite,
                     .use = pourFlour(),
                     .goBack = moveTo(0.5, kFullScoopRest)});
}

Action DoughMixing::pourFlour()
{
    const auto flow = [this] {
        PlayLevelSound(kPowderSound);
        // Both fades last as long as kFlourPour tilts the scoop, 1.5 s, so the scoop empties at
        // the rate at which the bowl fills.
        flourScoopFill_->run(fadeOut(1.5));
        mixingBowl_.flour->run(fadeIn(1.5));
    };
    return sequence(flourScoop_.pourOut(kFlourPour, flow), burstAt(level_, kBowlPlace), nextStage(level_, 0.7));
}

void DoughMixing::carryEgg()
{
    // The plate stays where it is. Its egg is hidden and carriedEgg_ travels instead, so an early
    // release has to fly back and show the hidden one.
    egg_->hide();
    carriedEgg_->setImage("WQF_250520_V3R2_EggA1.png");
    deliver(level_,
            {.carried = carriedEgg_, .target = mixingBowl_.sprite, .use = crackEgg(), .goBack = flyTo(level_, egg_)});
}

Action DoughMixing::crackEgg()
{
    // The knocks take 0.5 s for the way and 2 x 0.5 s for the jumps, so the shell cracks after 1.5
    // s. The jumps have no offset and end where they began.
    const Action knockOnBowl = sequence(moveTo(0.5, {302, 319}), repeat(2, jumpBy(0.5, {0, 0}, 50)));
    const auto dropIn = [this] {
        PlayLevelSound(kCrackSound);
        mixingBowl_.egg->show();
        level_.burst(kBowlPlace);
        // Counted from the moment the egg drops. The shell is parked after 0.2 s, and so is gone
        // before the butter is armed at 0.4 s.
        level_.armAfter(0.4, Stage::Butter);
    };
    return sequence(knockOnBowl, showImage("WQF_250520_V3R2_EggA2.png"), moveTo(0.5, {170, 417}),
                    showImage("WQF_250520_V3R2_EggA3.png"), dropIn, wait(0.2), place(ParkPos));
}

// The lump runs its own slide while the dish hangs tilted. It lands after 0.5 + 0.5 s, and the
// burst comes then, not at the end of the dish's sequence as in pourIn().
Action DoughMixing::tipOut(const Utensil& dish, Sprite* lump, Sprite* inBowl)
{
    const auto land = [this, inBowl] {
        PlayLevelSound("WQF_250520_V3_PutBowlSFX.mp3");
        inBowl->show();
        level_.burst(kBowlPlace);
    };
    const auto slide = [lump, land] { lump->run(moveTo(0.5, {56, 124}), moveBy(0.5, {-100, 0}), hide(), land); };
    return sequence(dish.pourOut(kLumpPour, slide), nextStage(level_, 0.2));
}

// `fade` should be the pour's length less the 0.3 s that the stream needs to reach the bowl.
// Powder has 1.5 - 0.3 = 1.2 and milk 2.3 - 0.3 = 2.0, so the layer is complete just as the flow
// ends.
Action DoughMixing::pourIn(const Utensil& vessel, const Pour& how, Action onFlow, Sprite* inBowl, Seconds fade)
{
    const auto appear = [inBowl, fade] { inBowl->run(wait(0.3), fadeIn(fade)); };
    return sequence(vessel.pourOut(how, sequence(std::move(onFlow), appear)), burstAt(level_, kBowlPlace),
                    nextStage(level_, 0.2));
}

Action DoughMixing::pourEssence()
{
    const auto drain = [this] {
        PlayLevelSound(kLiquidSound);
        essenceFill_->setImage("WQF_250520_V3R2_EssanceM1.png");
        // Keeps step with the bowl's layer: 0.3 + 2.0 s is the whole length of kEssencePour.
        essenceFill_->run(wait(0.3), fadeOut(2.0));
    };
    return pourIn(essenceBottle_, kEssencePour, drain, mixingBowl_.essence, 2.0);
}

void DoughMixing::mix()
{
    const Bowl& bowl = mixingBowl_;
    // The flour layer is left out because it stays visible and plays the frames of the dough being
    // mixed. The others would cover it.
    for (Sprite* ingredient : {bowl.egg, bowl.butter, bowl.sugar, bowl.powder, bowl.milk, bowl.essence})
        ingredient->hide();
    bowl.flour->run(repeat(3, animate(0.25, numberedRange("WQF_250520_V3_BowlA%d.png", 1, 3))),
                    showImage("WQF_250520_V3_BowlA4.png"));

    // The moves add up to zero (-50 + 50 + 100 - 100), so the head does not drift over the
    // repeats. One round takes 1 s, and three take 3 s.
    const Action stir =
        sequence(moveBy(0.25, {-50, 0}), moveBy(0.25, {50, 0}), moveBy(0.25, {100, 0}), moveBy(0.25, {-100, 0}));
    // Lifts the head clear of the bowl before it changes to the held picture, then takes it off to
    // the left at the height it had in the bowl.
    const Action leave = sequence(moveBy(0.5, {0, 50}), showImage(kMixer.held), moveTo(0.5, {-500, kMixerInBowl.y}));
    level_.loopSound.start("WQF_250520_V3_MixSound.mp3");
    bowl.mixerHead->show();
    // The loop sound must stop between stirring and leaving. finish() comes about 4 s after the
    // start, once the head is gone.
    bowl.mixerHead->run(
        repeat(3, stir), [this] { level_.loopSound.stop(); }, leave, [this] { finish(); });
}

// Arms no stage itself; what comes next is up to onMixed_. The callback runs at once, while the
// popup still waits 0.5 s before it closes.
void DoughMixing::finish()
{
    level_.burst(kBowlPlace);
    biscuitPopup_->run(wait(0.5), PopupZoomOut());
    onMixed_();
}

} // namespace bw::feeding
