/*
 * Takes the puppy through shampoo, sponge, shower and towel. A touch that picks the armed tool
 * starts a drag, and for the last three the drag's move callback counts contacts with the puppy's
 * zones or drops. Once such a count is complete, finishWork ends the drag, sends the panel away
 * and clears the zones, because sponge and shower count their strokes in the same pair. The shower
 * leaves every drop visible for the towel, and wiping the last one leads to onDry_.
 */
#include "levels/chapter2/washing/wash.h"

#include "levels/chapter2/common/pour.h"

#include <algorithm>

namespace bw::washing {
namespace {

constexpr Vec2 kCrown{527, 687};
/// From the hand on the shower to where its water lands.
constexpr Vec2 kSprayOffset{-111, 21};
constexpr float kPanelTravel = 900;

constexpr int kStrokesPerZone = 18;
constexpr float kLatherPerStroke = 0.05;
// Two zones of 18 strokes add 36 × 2.7 = 97.2, so the bar stays just short of full until PanelOut
// sets it to 100.
constexpr double kBarPerStroke = 2.7;
constexpr double kBarPerDrop = 4.7;

/// The shampoo's and the shower's buttons have each opened a popup before.
constexpr std::array<int, 4> kArmedAs{OpRearmed, OpArmed, OpRearmed, OpRearmed};

/// How much lather that many strokes put on, or take off.
float latherAfter(int strokes)
{
    // Seventeen strokes give 0.85, but eighteen would give only 0.9. The last one therefore jumps
    // to 1, which leaves a zone fully lathered, or fully clear when rinse subtracts it from 1.
    return strokes == kStrokesPerZone ? 1 : static_cast<float>(strokes) * kLatherPerStroke;
}

} // namespace

Wash::Wash(Level& level, const Bathroom& bathroom, const ToolTray& tray, Callback onDry)
    : level_(level), bathroom_(bathroom), tray_(tray), onDry_(std::move(onDry)), CarrySprite(Gen.GetSprite(&level)),
      showerHead(Gen.GetSprite(&level, "WQF_250520_V2_UseTool3.png", ParkPos, {.anchor = {0.384, 0.93}})),
      progressPanel(&level, {434, game.ToolPosI5 + 1850}, 0, kPanelTravel),
      zones_{{{Gen.GetHitBox(&level, {532, 642}, 3), kFaceLather}, {Gen.GetHitBox(&level, {365, 463}, 3), kBodyLather}}}
{
}

// Taking tools and putting them back.

void Wash::arm(Tool tool)
{
    // The shampoo is delivered to DropZone, so this has to run before the touch that takes it.
    level_.DropZone->setPosition(kCrown);
    armDrag(level_, tray_.toolButtons[tool], kCrown, kArmedAs[tool]);
}

void Wash::touch(Vec2 point)
{
    if (pick(kShampoo, point)) {
        takeShampoo();
    } else if (pick(kSponge, point)) {
        tray_.toolIcons[kSponge]->hide();
        carry(kSponge, "WQF_250520_V2_UseTool2.png", &Wash::rubSponge);
    } else if (pick(kShower, point)) {
        takeShower();
    } else if (pick(kTowel, point)) {
        carry(kTowel, "WQF_250520_V2_UseTool4.png", &Wash::rubTowel);
    }
}

bool Wash::pick(Tool tool, Vec2 point)
{
    Sprite* button = tray_.toolButtons[tool];
    // Checked ahead of the real pick, so that the water is not heard when the shower cannot be
    // taken.
    if (!level_.canPick(button, point, kArmedAs[tool]))
        return false;
    if (tool == kShower)
        level_.loopSound.start("WQF_250520_V2_ShowerSFX.mp3"); // The water is heard before the tap.
    return level_.pick(button, point, kArmedAs[tool]);
}

void Wash::carry(Tool tool, std::string_view image, void (Wash::*onMove)())
{
    CarrySprite->setImage(image);
    // Sponge and towel share this drag and differ only in the member function that each move
    // calls.
    level_.carry({.carried = CarrySprite,
                  .onMove = [this, onMove](Vec2) { (this->*onMove)(); },
                  .onRelease = [this, tool] { letGoEarly(CarrySprite, tool); }});
}

// The strokes and wiped drops are kept, so the next drag goes on where this one ended.
void Wash::letGoEarly(Sprite* carried, Tool tool)
{
    level_.loopSound.stop();
    carried->run(backToTray(tool));
    level_.rearm();
}

Action Wash::backToTray(Tool tool) const
{
    return flyTo(level_, tray_.toolIcons[tool]);
}

// The shampoo.

void Wash::takeShampoo()
{
    tray_.toolIcons[kShampoo]->hide();
    CarrySprite->setImage("WQF_250520_V2_SUse.png");
    const auto squeeze = [this] { squeezeShampoo(); };
    const auto showProgress = [this] { PanelIn(); };
    const Action goBack = backToTray(kShampoo);
    // squeeze only starts other actions and returns at once. The 1.2 s wait holds the bottle in
    // place while they run, as the blob appears after 0.9 s.
    const Action use =
        sequence(moveTo(0.5, {619, 711}), squeeze, wait(1.2), goBack, showProgress, nextStage(level_, 0.3));
    deliver(level_, {.carried = CarrySprite, .target = level_.DropZone, .use = use, .goBack = goBack});
}

void Wash::squeezeShampoo()
{
    CarrySprite->run(animate(0.3, numberedRange("WQF_250520_V2_ShampooA%d.png", 1, 4)));
    bathroom_.background->run(wait(0.9), levelSound(kCrackSound),
                              [this] { Gen.ShowSlot(bathroom_.puppy, kShampooBlob); });
}

// The sponge.

void Wash::rubSponge()
{
    Skeleton* puppy = bathroom_.puppy;
    for (Zone& zone : zones_) {
        if (zone.done() || !CarrySprite->meets(zone.box))
            continue;
        level_.loopSound.start("WQF_250520_V2_SoapRub.mp3");
        stroke(zone);
        puppy->setSlotAlpha(zone.latherSlot, latherAfter(zone.strokes));
    }
    // The blob fades as the face is lathered: at 10 face strokes the lather is at 0.5, and so is
    // the blob. Strokes on the body leave it alone.
    puppy->setSlotAlpha(kShampooBlob, 1 - puppy->slotAlpha(kFaceLather));
    if (!zonesDone())
        return;
    finishWork();
    puppy->setSlotsAlpha("Dirt_%d", 1, 6, 0);
    CarrySprite->run(backToTray(kSponge), nextStage(level_, 0.3));
}

// The shower.

void Wash::takeShower()
{
    // Each drag gets its own emitter, kept in spray_ because either letting go or finishRinsing
    // has to stop it.
    spray_ = showerHead->add<Particles>("WQF_250520_V2_ShowerPar.plist");
    spray_->setPosition({55, 1977});
    spray_->setZ(-1);
    const auto letGo = [this] {
        spray_->stop();
        letGoEarly(showerHead, kShower);
    };
    level_.carry(
        {.carried = showerHead, .tipOffset = kSprayOffset, .onMove = [this](Vec2) { rinse(); }, .onRelease = letGo});
}

void Wash::rinse()
{
    for (Zone& zone : zones_) {
        if (zone.done() || !level_.tipMeets(zone.box))
            continue;
        stroke(zone);
        bathroom_.puppy->setSlotAlpha(zone.latherSlot, 1 - latherAfter(zone.strokes));
    }
    for (Sprite* drop : bathroom_.drops)
        if (level_.tipMeets(drop))
            drop->show();
    if (zonesDone())
        finishRinsing();
}

void Wash::finishRinsing()
{
    finishWork();
    spray_->stop();
    // The spray may have missed some drops. The towel skips hidden ones yet must wipe as many as
    // the list holds, so a drop left hidden here would keep it from ending.
    for (Sprite* drop : bathroom_.drops)
        drop->show();
    // finishWork has sent the panel away, so it is brought back for the towel before that stage is
    // armed.
    showerHead->run(backToTray(kShower), [this] {
        PanelIn("ZoomIn2.mp3", backOut);
        level_.armAfter(0.3, Stage::Towel);
    });
}

// The towel.

void Wash::rubTowel()
{
    for (Sprite* drop : bathroom_.drops) {
        if (!drop->visible() || !level_.tipMeets(drop))
            continue;
        level_.loopSound.start("WQF_250520_V2_TowelRub.mp3");
        progressPanel.bar->gain(kBarPerDrop);
        // Hiding the drop also keeps later moves from counting it twice.
        drop->hide();
        ++wipedDrops;
    }
    if (wipedDrops < bathroom_.drops.size())
        return;
    finishWork();
    level_.burst({397, 453});
    CarrySprite->run(backToTray(kTowel), onDry_);
}

// Progress.

bool Wash::Zone::done() const
{
    return strokes == kStrokesPerZone;
}

void Wash::stroke(Zone& zone)
{
    progressPanel.bar->gain(kBarPerStroke);
    ++zone.strokes;
    if (zone.done())
        level_.burst(zone.box->position());
}

bool Wash::zonesDone() const
{
    return std::ranges::all_of(zones_, &Zone::done);
}

void Wash::finishWork()
{
    level_.endDrag();
    level_.loopSound.stop();
    PanelOut();
    // This must follow the zonesDone test, which would fail on cleared zones. Without it the
    // shower would find both zones done already and skip them.
    for (Zone& zone : zones_)
        zone.strokes = 0;
}

void Wash::PanelIn(std::string_view sound, Easing easing) const
{
    // The move is relative, so a second call without PanelOut between them would carry the panel
    // 900 further down.
    progressPanel.back->run(uiSound(sound), moveBy(0.5, {0, -kPanelTravel}, easing));
}

void Wash::PanelOut() const
{
    ProgressBar* bar = progressPanel.bar;
    bar->setPercent(100);
    // The bar is emptied only after the slide, so the child sees it leave full and the next tool
    // starts from 0.
    progressPanel.back->run(uiSound("ZoomOut1.mp3"), slideOut({0, kPanelTravel}), [bar] { bar->setPercent(0); });
}

} // namespace bw::washing
