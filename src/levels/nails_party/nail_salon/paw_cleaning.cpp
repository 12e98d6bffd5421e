/*
 * Runs the cleaning from the first germ to the last nail. Taking a tool looks up its row in
 * work(); each move of the finger then places the tool and calls that row's handler, which works
 * on the target under the tip. Finished targets are marked done, and once a tool has no more to
 * do, finishTool() or, for the cutter, afterCut() leads to offerNextTool(). The bar's current tool
 * selects the row throughout, so it must not change before the old tool has been sent home.
 */
#include "levels/nails_party/nail_salon/paw_cleaning.h"

#include <algorithm>
#include <utility>

namespace bw::nails {
namespace {

constexpr Vec2 kGermSpots[] = {{186.37, 396.09}, {312.32, 373.06}, {230.4, 332.38},
                               {580.61, 327},    {649.22, 385.34}, {484.35, 382.27}};
constexpr Vec2 kMudSpots[] = {{240.64, 343.89}, {569.34, 344.66}};
constexpr Vec2 kDropSpots[] = {{152.58, 389.18}, {246.78, 369.22}, {338.94, 393.02}, {301.06, 309.35},
                               {199.68, 329.31}, {467.97, 350.8},  {528.38, 406.84}, {616.45, 405.3},
                               {662.53, 323.93}, {560.13, 336.22}};
constexpr Vec2 kNailSpots[] = {{176.13, 231.82}, {253, 238.73},   {340.99, 244.87},
                               {504.83, 230.29}, {584.7, 236.43}, {667.65, 246.4}};
/// The trimmer nudges three of the nails aside.
constexpr Vec2 kTrimmedNailSpots[] = {{168.13, 235.82}, kNailSpots[1],   kNailSpots[2],
                                      {496.83, 234.29}, {580.7, 236.43}, kNailSpots[5]};
// Each lies 65 below the nail's height in kNailSpots: for the first nail, 231.82 - 65 = 166.82.
constexpr Vec2 kCutSpots[] = {{168.13, 166.82}, {253, 173.73},   {340.99, 179.87},
                              {504.83, 165.29}, {584.7, 171.43}, {667.65, 181.4}};

constexpr Vec2 kBarIn{38, 453};
constexpr Vec2 kBarOut{-300, 453};
constexpr RubSound kTrimming{"KZ_Cleaning_Brush.mp3", 4.12};

// Puppies 1 to 4 have a row, so puppy 1 gets 233/255, 176/255 and 99/255. Any other number takes
// kAnyOther instead of reading outside the table.
glm::vec4 furColour(int puppy)
{
    constexpr glm::vec3 kFur[] = {{233, 176, 99}, {235, 229, 224}, {242, 232, 229}, {245, 239, 233}};
    constexpr glm::vec3 kAnyOther{199, 114, 0};
    return {(puppy >= 1 && puppy <= std::ssize(kFur) ? kFur[puppy - 1] : kAnyOther) / 255.0F, 1};
}

Seconds oneOrTwoSeconds()
{
    return engine().randomInt(1, 2);
}

/// Round a small square and home again, the odd germs clockwise and the even ones the other way.
Action wander(int germ, Vec2 home)
{
    const Vec2 first = germ % 2 == 1 ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 second{first.y, first.x};
    std::vector<Action> legs;
    for (const Vec2 direction : {first, second, -first, -second}) {
        // A statement of its own, so that the time is drawn before the distance. As two arguments
        // of one call, their order would be left to the compiler.
        const Seconds length = oneOrTwoSeconds();
        legs.push_back(moveBy(length, direction * static_cast<float>(engine().randomInt(10, 20))));
    }
    // The legs differ in length, so the square need not close. Without this step the germ would
    // drift further from home with each round, as the same legs are repeated for ever.
    legs.push_back(moveTo(oneOrTwoSeconds(), home));
    return forever(sequence(std::move(legs)));
}

Action drip(Vec2 home)
{
    const auto trickle = [] { return moveBy(1.0, {0, -engine().randomInt(5, 10)}); };
    // A braced list, so that the dice are thrown in one order under every compiler.
    return forever(sequence({wait(oneOrTwoSeconds()), fadeIn(0), trickle(), trickle(), fadeOut(1.0), place(home),
                             wait(engine().randomReal(0.5, 0.7))}));
}

bool allDone(const auto& targets)
{
    return std::ranges::all_of(targets, [](const auto& target) { return target.done; });
}

} // namespace

// The tools and their particles come from the initialisers in the class, which run before those of
// the targets here. They use salon_, so it has to stay declared ahead of them.
PawCleaning::PawCleaning(Salon& salon, Callback onNailPopupChosen)
    : salon_(salon), onNailPopupChosen_(std::move(onNailPopupChosen)),
      Tool1_Dirt(addTargets("NA_Tool_Dirt_1_1.png", kGermSpots, {.z = 3})),
      Tool2_Dirt(addTargets("NA_Tool_Dirt_2_1.png", kMudSpots, {.z = 2})),
      Puppy_Hair(addTargets(numbered("NA_puppy_hand_%d_2.png", game.which_puppy), kPawSpots, {.z = 1})),
      Nail(addTargets("NA_Nail_1.png", kNailSpots, {.z = 4})),
      Nail_Tip(addTargets("NA_Nail_4.png", kNailSpots, {.z = 5, .visible = false})),
      Water_Drop(addTargets("NA_Water_Drop.png", kDropSpots, {.z = 5, .opacity = 0})),
      progress_(&salon, kBarOut, 10, {20.48, 188.83}, {19, 352})
{
    Spray_Particle->setRotation(200);
    Hair_Particle->setStartColor(furColour(game.which_puppy));
    Hair_Particle->setEndColor(furColour(game.which_puppy));
    for (const RubSound& rubbing : {kTowelRub, kTrimming})
        engine().audio.prepare(rubbing.file);
    for (const Target& germ : Tool1_Dirt) {
        // Three pictures serve six germs: numbers 1 to 6 give 1, 2, 3, 1, 2, 3.
        germ.sprite->setTexture(numbered("NA_Tool_Dirt_1_%d.png", (germ.number - 1) % 3 + 1));
        germ.sprite->run(wander(germ.number, germ.spot));
    }
    salon.scheduleAfter(1.0, [this] {
        toolBar_.Thumb_Enter([this] {
            show_hand_hint();
            Dog_Idel_Sound();
        });
    });
}

Sprite* PawCleaning::addTool(std::string_view file)
{
    return Gen.GetSprite(&salon_, file, kParked, {.z = 20});
}

PawCleaning::Targets PawCleaning::addTargets(std::string_view file, std::span<const Vec2> spots, const Look& look)
{
    Targets targets;
    // The size is read before the new target is added, so numbers count from 1 and a target's
    // index is its number less one.
    for (const Vec2 spot : spots)
        targets.push_back({Gen.GetSprite(&salon_, file, spot, look), spot, static_cast<int>(targets.size()) + 1});
    return targets;
}

void PawCleaning::hideNails()
{
    for (const Target& nail : Nail)
        nail.sprite->hide();
}

// Taking a tool and putting it back.

PawCleaning::Work PawCleaning::work() const
{
    // The rows must stand in the order of the Tool values that index them. There is none for
    // NailPopup, so touchBegan() and offerNextTool() branch off before they would look one up.
    const Work byTool[] = {
        {spray_, {15, 100}, {60, 50}, {3, 1}, Spray_Particle, &Tool1_Dirt, &PawCleaning::sprayGerms},
        {towel_, {0, 100}, {0, 0}, {2, 2}, Dust_Particle, &Tool2_Dirt, &PawCleaning::wipe},
        {trimmer_, {-70, 100}, {0, 50}, {2, 2}, Hair_Particle, &Puppy_Hair, &PawCleaning::trimFur},
        {cutter_, {0, 100}, {0, 40}, {1, 1}, nullptr, &Nail, &PawCleaning::cutNail},
    };
    return byTool[static_cast<int>(toolBar_.current())];
}

void PawCleaning::touchBegan(Vec2 point)
{
    if (!toolBar_.take(point))
        return;
    if (toolBar_.current() != Tool::NailPopup)
        return takeTool();
    toolBar_.setLocked(true);
    toolBar_.icon()->setOpacity(kDim);
    onNailPopupChosen_();
}

void PawCleaning::takeTool()
{
    const Work now = work();
    toolBar_.icon()->hide();
    Enter_Progress_Bar();
    salon_.TipProbe->setScale(now.probeScale);
    if (toolBar_.current() == Tool::Spray) {
        startEmitting(Spray_Particle);
        salon_.loopSound.start("Orvan_spray.mp3");
    }
    // It may still be flying home, and would be hidden on arrival.
    now.tool->stopActions();
    now.tool->show();
    // The tool moves before its handler runs, because wipe() and trimFur() place their particles
    // by its new position. The spray sits at the finger + (15, 100), and its tip at the finger +
    // (75, 150).
    const auto follow = [this, now](Vec2 finger) {
        now.tool->setPosition(finger + now.fromFinger);
        (this->*now.onMove)();
    };
    salon_.carry({.carried = now.tool, .tipOffset = now.fromFinger + now.tip, .onMove = follow, .onRelease = [this] {
                      letGo();
                  }});
    show_arrow_hint();
}

// For a tool let go before its work is done. Targets keep the opacity they were rubbed down to and
// the progress bar stays, so the child can go on from there.
void PawCleaning::letGo()
{
    const Work now = work();
    now.tool->run(flyHome(), [this] { show_hand_hint(); });
    // The cutter has no particles. finishTool() goes without this check, since only the spray, the
    // towel and the trimmer end there.
    if (now.particles)
        stopEmitting(now.particles);
    salon_.letGo();
}

Action PawCleaning::flyHome() const
{
    return sequence(moveTo(0.5, toolBar_.home()), hide(), [icon = toolBar_.icon()] { icon->show(); });
}

// The next tool is offered only after the flight and a pause, about a second in all. flyHome()
// reads the bar's current home and icon when it is called, so it has to be built before
// offerNextTool() moves the bar on.
void PawCleaning::finishTool()
{
    const Work now = work();
    salon_.ScreenshotGate();
    salon_.endDrag();
    salon_.hideHints();
    salon_.loopSound.stop();
    toolBar_.setLocked(true);
    stopEmitting(now.particles);
    PlaySalonSound(kPutBackSound);
    Exit_Progress_Bar();
    now.tool->run(flyHome(), wait(0.5), [this] { offerNextTool(); });
}

void PawCleaning::offerNextTool()
{
    toolBar_.Change_Opacity(following(toolBar_.current()));
    if (toolBar_.current() == Tool::NailPopup)
        salon_.hints->Blink(toolBar_.home(), {});
    else
        show_hand_hint();
    salon_.Play_Dog_Animation();
}

// What each tool does at every move.

void PawCleaning::sprayGerms()
{
    Target* germ = underTip(Tool1_Dirt);
    if (!germ)
        return;
    // A germ at full opacity, 255, takes 50 moves at 5 each, so six germs bring 6 * 50 * 0.33 = 99
    // percent.
    progress_.bar->gain(0.33);
    if (!rubOff(germ->sprite, 5, "Tool1_Dirt[%d]=%d", germ->number))
        return;
    PlaySalonSound("HS_Kill_Germ.mp3");
    clear(*germ);
    if (!allDone(Tool1_Dirt))
        return;
    // Reached once, with the last germ. The water that the towel will have to dry starts dripping
    // here.
    for (const Target& drop : Water_Drop)
        drop.sprite->run(drip(drop.spot));
    finishTool();
}

void PawCleaning::wipe()
{
    // The dust belongs to the scene and not to the towel, unlike the spray's particles, so it has
    // to be moved along.
    Dust_Particle->setPosition(towel_->position());
    if (Target* mud = underTip(Tool2_Dirt))
        wipeMud(*mud);
    if (Target* drop = underTip(Water_Drop))
        wipeDrop(*drop);
    // Mud and water must both be gone, in whichever order the child wipes them.
    if (!allDone(Tool2_Dirt) || !allDone(Water_Drop))
        return;
    for (const Target& nail : Nail)
        nail.sprite->setTexture("NA_Nail_2.png");
    finishTool();
}

void PawCleaning::wipeMud(Target& mud)
{
    salon_.hints->HideArrow1();
    progress_.bar->gain(0.27);
    // True only when the sound starts afresh, so the dust bursts once per sound and not at every
    // move.
    if (salon_.playRubSound(kTowelRub, salon_.Rub_Sound_Gate))
        startEmitting(Dust_Particle);
    if (rubOff(mud.sprite, 2, "Tool2_Dirt[%d]=%d", mud.number))
        clear(mud);
}

// One touch is enough, with no sparkle and no new arrow. Ten drops bring 30 percent, beside the
// 67.5 from two patches of mud at 125 moves each.
void PawCleaning::wipeDrop(Target& drop)
{
    salon_.hints->HideArrow1();
    salon_.playRubSound(kTowelRub, salon_.Rub_Sound_Gate);
    progress_.bar->gain(3);
    drop.sprite->stopActions();
    drop.sprite->setScale(0);
    drop.done = true;
}

void PawCleaning::trimFur()
{
    Hair_Particle->setPosition(trimmer_->position() + Vec2{-50, 0});
    Target* fur = underTip(Puppy_Hair);
    if (!fur)
        return;
    salon_.hints->HideArrow1();
    progress_.bar->gain(0.39);
    // The wait below is only a timer: while it runs, further moves leave the burst alone, so a new
    // one starts at most every half second.
    if (Hair_Particle->runningActions() == 0) {
        startEmitting(Hair_Particle);
        Hair_Particle->run(wait(0.5));
    }
    // Salon::letGo() stops the actions of Bg, so a trimmer that is taken up again can sound at
    // once.
    salon_.playRubSound(kTrimming, salon_.Bg);
    // Repeated at every touch of the fur, which does no harm since the spots are absolute. The
    // stored spot changes too, because hints and sparkles use it.
    for (Target& nail : Nail) {
        nail.spot = kTrimmedNailSpots[nail.number - 1];
        nail.sprite->setPosition(nail.spot);
    }
    if (rubOff(fur->sprite, 2, "Puppy_Hair[%d]=%d", fur->number))
        clear(*fur);
    if (allDone(Puppy_Hair))
        finishTool();
}

void PawCleaning::cutNail()
{
    Target* nail = underTip(Nail);
    if (!nail)
        return;
    // Marked before the animation, so the same nail cannot be found again. The drag ends as well,
    // which leaves the cutter free to move by itself, and the bar stays locked until afterCut().
    // Six cuts at 16.666 fill the bar to 99.996.
    nail->done = true;
    salon_.endDrag();
    salon_.hints->HideArrow1();
    toolBar_.setLocked(true);
    progress_.bar->gain(16.666);
    PlaySalonSound(kPutSound);
    const Action shut = sequence([this, nail] { snip(*nail); }, showImage("NA_Use_Tool_4_1.png"));
    // From the cut to afterCut() it takes 0.2 + 0.3 + 0.5 + 0.5 = 1.5 seconds.
    cutter_->run(place(kCutSpots[nail->number - 1]), wait(0.2), shut, wait(0.3), showImage("NA_Use_Tool_4.png"),
                 flyHome(), wait(0.5), [this] { afterCut(); });
}

void PawCleaning::snip(const Target& nail)
{
    PlaySalonSound("YK_cutter.mp3");
    nail.sprite->setTexture("NA_Nail_3.png");
    Sprite* tip = Nail_Tip[nail.number - 1].sprite;
    tip->show();
    tip->run(withSound("YK_Dustbin_Catch.mp3", together(moveBy(0.5, {0, -1000}), rotateBy(0.5, 360))));
}

// Stands in for finishTool(), as the cutter flies home after each nail and not just after the
// last.
void PawCleaning::afterCut()
{
    if (allDone(Nail)) {
        salon_.ScreenshotGate();
        Exit_Progress_Bar();
        offerNextTool();
    } else {
        toolBar_.setLocked(false);
        show_hand_hint();
    }
}

// Targets, hints and the side bar.

PawCleaning::Target* PawCleaning::underTip(Targets& targets) const
{
    // The first match in list order wins, so a move works on one target of a list even where two
    // overlap. Null means that the tip meets nothing unfinished.
    const auto found = std::ranges::find_if(
        targets, [this](const Target& target) { return !target.done && salon_.tipMeets(target.sprite); });
    return found == targets.end() ? nullptr : &*found;
}

void PawCleaning::clear(Target& target)
{
    // Must come before the arrow hint, which looks for the first target not done and would point
    // here again.
    target.done = true;
    salon_.sparkle(target.spot);
    show_arrow_hint();
}

std::optional<Vec2> PawCleaning::nextSpot() const
{
    // The towel's row names only the mud, so no hint is given for drops that are left when the mud
    // is gone.
    const Targets& targets = *work().hinted;
    const auto found = std::ranges::find(targets, false, &Target::done);
    return found == targets.end() ? std::nullopt : std::optional(found->spot);
}

void PawCleaning::show_hand_hint()
{
    salon_.hideHints();
    if (const std::optional<Vec2> spot = nextSpot())
        salon_.hints->OneWayMove(toolBar_.home(), *spot, {});
}

void PawCleaning::show_arrow_hint()
{
    salon_.hideHints();
    if (const std::optional<Vec2> spot = nextSpot())
        salon_.hints->Arrow1Indi(*spot, {});
}

void PawCleaning::Enter_Progress_Bar()
{
    // The flag's old value decides, so the bar slides in at the first taking of a tool and not
    // when the same tool is picked up again.
    if (!std::exchange(progressIn_, true))
        progress_.back->run(withSound("Entry_SFX.mp3", moveTo(1.0, kBarIn, backOut)));
}

void PawCleaning::Exit_Progress_Bar()
{
    progressIn_ = false;
    // Emptied here, so that the next tool's gains add up from zero.
    progress_.bar->setPercent(0);
    progress_.back->run(withSound("Entry_SFX.mp3", moveTo(1.0, kBarOut, backIn)));
}

} // namespace bw::nails
