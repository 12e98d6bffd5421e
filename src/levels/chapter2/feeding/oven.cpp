/*
 * Plays the stages from Portions to Plate. arm readies what the stage needs, touch starts the
 * matching action, and its end arms the next stage, or the same one while pieces are left. One
 * count goes through the four biscuits three times, for pouring, cutting and plating, and has to
 * be back at 0 before each round. The tray and the oven have separate pictures of the biscuits,
 * which take over from each other when the tray goes in or comes out.
 */
#include "levels/chapter2/feeding/oven.h"

namespace bw::feeding {
namespace {

constexpr Vec2 kTrayPlace{174, 341};
constexpr Vec2 kDoorHint{559, 788};
constexpr Vec2 kCutterRise{0, 600};

constexpr std::string_view kShutDoor = "WQF_250520_V3OV_OvenDoorC.png";
constexpr std::string_view kSwitchedOff = "WQF_250520_V3OV_OvenBtnOff.png";
constexpr std::string_view kBakedBiscuit = "WQF_250520_R3OV_Biscuit3.png";

constexpr Utensil::Kind kDoughBowl{
    .resting = "WQF_250520_R3OV_BigBBack.png", .held = "WQF_250520_R3OV_BigBBack1.png", .home = {607, 355}};
constexpr Utensil::Kind kCutter{
    .resting = "WQF_250520_R3OV_ShapeT.png", .held = "WQF_250520_R3OV_ShapeT1.png", .home = {410, 352}};

// The places that belong to one biscuit, each in another space: the bowl's while pouring is in the
// popup, the other two are within the tray and the plate. The index ties them together, so there
// must be an entry for each of the kBiscuits.
struct Spot {
    Vec2 pouredFrom{};
    Vec2 onTray{};
    Vec2 onPlate{};
};

constexpr std::array<Spot, 4> kSpots{{
    {.pouredFrom = {212, 571}, .onTray = {102, 185}, .onPlate = {106, 141}},
    {.pouredFrom = {342, 571}, .onTray = {232, 185}, .onPlate = {217, 139}},
    {.pouredFrom = {212, 475}, .onTray = {96, 102}, .onPlate = {100, 67}},
    {.pouredFrom = {342, 475}, .onTray = {234, 102}, .onPlate = {209, 69}},
}};

} // namespace

// All parts are children of the oven's sprite and placed within it. They are drawn in the order of
// creation: the glow over the biscuits, and the door over both.
Baking::Oven::Oven(Node* popup)
    : sprite(Gen.GetSprite(popup, "WQF_250520_V3OV_Oven.png", {578, 760})),
      biscuits(Gen.GetSprite(sprite, "WQF_250520_V3OV_OvenBiscuit.png", {175, 139}, {.visible = false})),
      glow(Gen.GetSprite(sprite, "WQF_250520_V3OV_Red.png", {175, 139}, {.opacity = 0})),
      door(Gen.GetSprite(sprite, kShutDoor, {155, 21})), button(Gen.GetSprite(sprite, kSwitchedOff, {308, 169})),
      lamp(Gen.GetSprite(sprite, kSwitchedOff, {308, 125}))
{
}

void Baking::Oven::openDoor() const
{
    PlayLevelSound("WQF_250520_V3_OvenDoorO.mp3");
    door->setImage("WQF_250520_V3OV_OvenDoorO.png");
}

void Baking::Oven::shutDoor() const
{
    PlayLevelSound("WQF_250520_V3_OvenDoorC.mp3");
    door->setImage(kShutDoor);
}

Baking::Baking(Level& level, Sprite* icon)
    : level_(level), icon_(icon), ovenPopup_(addKitchenPopup(level)), oven_(ovenPopup_),
      tray_(Gen.GetSprite(ovenPopup_, "WQF_250520_R3OV_Tray.png", kTrayPlace)),
      doughBowl_(level, ovenPopup_, kDoughBowl),
      doughBowlDough_(Gen.GetSprite(doughBowl_.sprite, "WQF_250520_R3OV_BigBAnim1.png", {143, 89})),
      cutter_(level, ovenPopup_, kCutter), plate_(Gen.GetSprite(ovenPopup_, "WQF_250520_V3OV_Plate.png", {1507, 355})),
      carriedBiscuit_(Gen.GetSprite(&level, kBakedBiscuit))
{
    doughBowl_.addLayer("WQF_250520_R3OV_BigBUp.png");
    // Waits 600 below its home, at {410, -248}, until portionDone slides it up by the same
    // distance.
    cutter_.sprite->setPosition(kCutter.home - kCutterRise);
    for (int i = 0; i < kBiscuits; ++i) {
        trayBiscuits_[i] = Gen.GetSprite(tray_, "WQF_250520_R3OV_Biscuit1.png", kSpots[i].onTray, {.opacity = 0});
        plateBiscuits_[i] =
            Gen.GetSprite(plate_, "WQF_250520_V3OV_PlateBiscuit.png", kSpots[i].onPlate, {.visible = false});
    }
}

void Baking::open()
{
    ovenPopup_->run(wait(0.5), PopupZoomIn());
    level_.armAfter(1.2, Stage::Portions);
}

void Baking::arm()
{
    switch (level_.stage) {
    case Stage::Portions:
        // The hint points at the next free spot, though touch accepts the bowl anywhere on the
        // tray.
        return doughBowl_.arm(level_.placeOf(trayBiscuits_[pieceCount_]));
    case Stage::Cut:
        return cutter_.arm(level_.placeOf(trayBiscuits_[pieceCount_]));
    case Stage::OpenOven:
        return armDoor(OpArmed);
    case Stage::TrayIn:
        return armDrag(level_, tray_, level_.placeOf(oven_.biscuits));
    case Stage::Bake:
        return armTap(level_, oven_.button);
    case Stage::TrayOut:
        // The door is tapped twice in the course of the baking. The second state keeps touch from
        // taking this tap for the one that lets the tray in.
        return armDoor(OpRearmed);
    default:
        return armBiscuits();
    }
}

void Baking::touch(Vec2 point)
{
    if (doughBowl_.pick(point))
        doughBowl_.carryTo(tray_, pourPortion());
    else if (cutter_.pick(point))
        cutter_.carryTo(tray_, cutPiece());
    else if (level_.pick(oven_.door, point))
        openOven();
    else if (level_.pick(tray_, point))
        carryTray();
    else if (level_.pick(oven_.button, point))
        bake();
    else if (level_.pick(oven_.door, point, OpRearmed))
        takeTrayOut();
    else
        pickBiscuit(point);
}

Action Baking::pourPortion()
{
    // The bowl's place is read here, when the bowl is picked up, which is before portionLanded
    // raises the count.
    const Pour portion{.from = kSpots[pieceCount_].pouredFrom,
                       .length = 1.6,
                       .stream = "WQF_250520_V3R2_BisPar.plist",
                       .spout = {65, 100}};
    const auto flow = [this] {
        PlayLevelSound(kPowderSound);
        // The portion lands 1.5 seconds into the flow, after 0.3 of wait and 1.2 of fade.
        // portionDone relies on the count raised then, so the 1.6 seconds of the pour should not
        // become shorter than this.
        trayBiscuits_[pieceCount_]->run(wait(0.3), fadeIn(1.2), [this] { portionLanded(); });
    };
    return sequence(doughBowl_.pourOut(portion, flow), [this] { portionDone(); });
}

void Baking::portionLanded()
{
    if (++pieceCount_ < kBiscuits)
        doughBowlDough_->setImage(numbered("WQF_250520_R3OV_BigBAnim%d.png", pieceCount_ + 1));
    else
        doughBowlDough_->hide();
    level_.burst(kTrayPlace);
}

// Runs once the bowl has been put down, so the bowl slides out from its home and not from over the
// tray.
void Baking::portionDone()
{
    if (pieceCount_ < kBiscuits)
        return level_.armAfter(0.2, Stage::Portions);
    // The cutting starts over with the first piece.
    pieceCount_ = 0;
    doughBowl_.sprite->run(uiSound("exit_sfx.mp3"), slideOut({900, 0}));
    cutter_.sprite->run(uiSound("entry_sfx.mp3"), slideIn(kCutterRise));
    level_.armAfter(0.7, Stage::Cut);
}

Action Baking::cutPiece()
{
    Sprite* piece = trayBiscuits_[pieceCount_];
    return sequence(
        moveTo(0.5, level_.placeOf(piece)), levelSound(kCrackSound),
        [piece] {
            piece->setImage("WQF_250520_R3OV_Biscuit2.png");
            // This does not make the piece ready to be carried yet, since pickBiscuit asks for
            // OpRearmed.
            piece->setOpacity(OpArmed); // Cut, and waiting for the oven.
        },
        wait(0.5), cutter_.goHome(), [this] { pieceDone(); });
}

void Baking::pieceDone()
{
    level_.burst(kTrayPlace);
    if (++pieceCount_ < kBiscuits)
        return level_.armAfter(0.2, Stage::Cut);
    pieceCount_ = 0;
    // Undoes the slide that brought the cutter in. The next stage waits until it has left.
    cutter_.sprite->run(uiSound("exit_sfx.mp3"), slideOut(-kCutterRise), nextStage(level_, 0.2));
}

void Baking::armDoor(int state)
{
    // The door's picture is centred on its hinge, so the hint has a place of its own.
    oven_.door->setOpacity(state);
    Gen.SetScaleInstruction(&level_, kDoorHint);
}

void Baking::openOven()
{
    oven_.openDoor();
    level_.armAfter(0.2, Stage::TrayIn);
}

void Baking::carryTray()
{
    // The tray shrinks to half its size on the way in and is then parked, while the oven shows its
    // own biscuits instead. The pieces are the tray's children and go with it.
    const Action goIn = sequence(
        together(moveTo(0.5, level_.placeOf(oven_.biscuits)), scaleTo(0.5, 0.5)), place(ParkPos),
        [this] { oven_.biscuits->show(); }, burstAt(level_, oven_.sprite->position()), wait(0.3),
        [this] { oven_.shutDoor(); }, nextStage(level_, 0.2));
    deliver(level_, {.carried = tray_, .target = oven_.sprite, .use = goIn, .goBack = moveTo(0.5, kTrayPlace)});
}

void Baking::bake()
{
    oven_.button->setImage("WQF_250520_V3OV_OvenBtnOn.png");
    oven_.lamp->setImage("WQF_250520_V3OV_OvenBtnG.png");
    PlayLevelSound("WQF_250520_V3_OvenSFX.mp3");
    // Runs while the glow is at its strongest and hides the change of picture. The tray's biscuits
    // are changed as well, although the tray is still parked, so that they are done when it comes
    // out.
    const auto baked = [this] {
        oven_.button->setImage(kSwitchedOff);
        oven_.lamp->setImage(kSwitchedOff);
        oven_.biscuits->setImage("WQF_250520_V3OV_OvenBiscuit1.png");
        for (Sprite* biscuit : trayBiscuits_)
            biscuit->setImage(kBakedBiscuit);
    };
    oven_.glow->run(fadeIn(4.0), wait(0.3), baked, fadeOut(0.7), nextStage(level_, 0.7));
}

void Baking::takeTrayOut()
{
    oven_.openDoor();
    oven_.biscuits->hide();
    // The tray comes from its parking place and still has the half size that carryTray gave it. It
    // starts where the oven's biscuits were and grows back to 1 as it moves.
    tray_->setPosition(level_.placeOf(oven_.biscuits));
    tray_->run(together(moveTo(0.5, kTrayPlace), scaleTo(0.5, 1)), [this] {
        level_.burst(kTrayPlace);
        oven_.shutDoor();
        // The plate was made at x = 1507, so it comes to rest at 607, the place the dough bowl has
        // left.
        plate_->run(uiSound("entry_sfx.mp3"), slideIn({-900, 0}), nextStage(level_, 0.7));
    });
}

void Baking::armBiscuits()
{
    // The plate tells what is left to do: a biscuit that is hidden may only be on its way back to the tray.
    const Sprite* first = nullptr;
    // All biscuits that are not on the plate are armed, but only the first gets the hint. With 0
    // and 2 plated, 1 and 3 can be taken and the hint starts at 1.
    for (int i = 0; i < kBiscuits; ++i) {
        if (plateBiscuits_[i]->visible())
            continue;
        trayBiscuits_[i]->setOpacity(OpRearmed);
        first = first ? first : trayBiscuits_[i];
    }
    if (first)
        Gen.SetMoveInstruction(&level_, level_.placeOf(first), plate_->position());
}

void Baking::pickBiscuit(Vec2 point)
{
    for (int i = 0; i < kBiscuits; ++i)
        if (level_.pick(trayBiscuits_[i], point, OpRearmed))
            return carryBiscuit(trayBiscuits_[i], plateBiscuits_[i]);
}

void Baking::carryBiscuit(Sprite* onTray, Sprite* onPlate)
{
    // One sprite on the level plays whichever biscuit is being carried, so the one on the tray is
    // hidden meanwhile.
    onTray->hide();
    deliver(level_, {.carried = carriedBiscuit_,
                     .target = plate_,
                     .use = sequence(flyTo(level_, onPlate), [this, onPlate] { biscuitPlated(onPlate); }),
                     .goBack = flyTo(level_, onTray)});
}

void Baking::biscuitPlated(Sprite* onPlate)
{
    level_.burst(level_.placeOf(onPlate));
    // The count has been 0 since the last cut, so the fourth biscuit closes the kitchen. It only
    // tells how many are plated; which ones, armBiscuits sees from the plate.
    if (++pieceCount_ < kBiscuits)
        return level_.armAfter(0.2, Stage::Plate);
    ovenPopup_->run(
        PopupZoomOut(), [this] { icon_->setImage("WQF_250520_V3_PanTool21.png"); }, nextStage(level_, 0.2));
}

} // namespace bw::feeding
