/*
 * Leads the player through washing the puppy: brush, rinse, shampoo, sponge, rinse the head, scrub
 * the paw, dry and comb. A rubbing job looks up its row in rubFor and runs through begin, pickUp,
 * work, finish and depart, which schedules what follows; letting go early leads back to the offer.
 * The shampoo and the paw have steps of their own between the jobs. All jobs share one probe, one
 * side bar and the frame's looping sound, so only one may run at a time.
 */
#include "levels/bath_hair/bath/bathing.h"

#include "levels/bath_hair/bath/puppy.h"

namespace bw::bath {
namespace {

constexpr Vec2 kLather[] = {
    {332.8, 801.39},  {406.53, 797.55}, {377.86, 742.28}, {471.04, 766.85}, {498.69, 713.12}, {267.26, 662.45},
    {284.67, 754.57}, {292.86, 615.63}, {335.87, 572.64}, {385.02, 680.11}, {437.25, 578.78}, {330.75, 642.49},
    {270.34, 714.65}, {401.41, 571.87}, {434.18, 645.57}, {496.64, 634.82},
};
constexpr Vec2 kHeadLather[] = {
    {323.58, 800.62}, {363.52, 809.83}, {404.48, 812.14}, {441.34, 803.69}, {461.82, 770.69},
    {418.82, 773.76}, {377.86, 775.29}, {333.82, 773.76}, {378.88, 822.12},
};
constexpr Vec2 kPawPad{370, 467};

constexpr DragHint kToHead{{67, 461}, {385.02, 769.92}};
constexpr DragHint kToPaw{{67, 461}, {391, 480}};
constexpr DragHint kToCoat{{67, 461}, {376, 286}};
constexpr DragHint kShowerOverBody{{395, 874}, {459, 555}};
constexpr DragHint kShowerOverHead{{395, 874}, {435, 722}};

// The bar gained per hit is tuned to this limit. The brush has 16 foams, each taking 60 hits of 4
// to reach 240, and 960 hits of 0.1025 make 98.4. With one foam fewer they would make 92.25, and
// the job could not end. Change the number of targets, the opacity step and the gain together.
constexpr float kBarWhenDone = 98;

/// Hidden until the tool touches something.
Particles* addEffect(Sprite* tool, std::string_view file, Vec2 position, int z, Vec2 scale = {1, 1})
{
    auto* effect = tool->add<Particles>(file);
    effect->setPosition(position);
    effect->setZ(z);
    effect->setScale(scale);
    effect->setDuration(-1);
    effect->hide();
    return effect;
}

/// Whether rubbing can still thicken or thin it.
bool needsWork(const Sprite* target, int opacityPerHit)
{
    // The limits leave room for a whole step: the largest ones lead at most from 239 to 243, or
    // from 11 to 7, so the opacity stays within 0 and 255.
    return opacityPerHit > 0 ? target->opacity() < 240 : target->opacity() > 10;
}

} // namespace

Bathing::Bathing(BathFrame& frame, Skeleton* tubPuppy, Skeleton* floorPuppy, BathBar& sideBar, BubbleGame& bubbleGame)
    : frame_(frame), tubPuppy_(tubPuppy), floorPuppy_(floorPuppy), sideBar_(sideBar), bubbleGame_(bubbleGame)
{
    const auto addHair = [&frame](std::string_view pattern, Vec2 position) {
        return Gen.GetSprite(&frame, numbered(pattern, game.which_puppy), position, {.visible = false});
    };
    // A list of one, because a job takes its targets as a list.
    combHair_ = {addHair("WV_Comb_Hair_%d.png", {328.664, 350.726})};
    dryerHair_ = {addHair("WV_Drayer_Hair_%d.png", {317.912, 327.431})};
    addLather();
    addPaw();
    addTools();
    probe_ = Gen.GetHitBox(&frame, {523, 563}, 1.5);
}

void Bathing::addLather()
{
    const auto addFoam = [this](Vec2 position) {
        Sprite* foam = Gen.GetSprite(&frame_, "sponge_bubblebathn.png", position, {.opacity = 0});
        foam->run(pulse(0.5, 0.9, 1));
        return foam;
    };
    for (const Vec2 position : kLather)
        lather_.push_back(addFoam(position));
    shampooBlob_ = Gen.GetSprite(&frame_, "sampoobathn.png", {380.93, 808.3}, {.scale = 0});
    for (const Vec2 position : kHeadLather)
        headLather_.push_back(addFoam(position));
    for (int drop = 0; drop < 3; ++drop)
        shampooDrops_.push_back(Gen.GetSprite(&frame_, "sampoo_dropbathn.png", {393.845, 870.59}, {.scale = 0}));
}

void Bathing::addPaw()
{
    pawLayer_ = frame_.add<Layer>();
    // Scaled to nothing, the layer hides all its contents until openPaw lets it grow.
    pawLayer_->setScale(0);
    Gen.GetSprite(pawLayer_, "paw_bgbathn.png", kCentre);
    Gen.GetSprite(pawLayer_, "paw_handbathn.png", {403, 563});
    // The first and the fifth puppy have golden paws, the others darker ones.
    const bool goldenPaw = game.which_puppy == 1 || game.which_puppy == 5;
    Gen.GetSprite(pawLayer_, goldenPaw ? "Pawbathn_1.png" : "Pawbathn_2.png", {384, 276});
    // All seven pictures lie on the same spot, one over the other.
    pawDirt_ = addNumbered(pawLayer_, "paw_dust_0%dbathn.png", std::vector(7, kPawPad));
    thinkCloud_ = Gen.GetSprite(&frame_, "paw_think_cloudbathn.png", {557, 806}, {.scale = 0, .anchor = {0.1, 0}});
}

void Bathing::addTools()
{
    constexpr int kBehind = -1;
    // A bare tool is its own button: handle and sprite are the same node, so it must stay visible
    // when put back.
    const auto addBareTool = [this](std::string_view image, Vec2 away, Vec2 home) {
        Sprite* sprite = Gen.GetSprite(&frame_, image, away);
        return Tool{.handle = sprite, .sprite = sprite, .away = away, .home = home};
    };
    pawSponge_ = addBareTool("Use_Spongebathn.png", {-406, 455}, {94, 455});
    brush_ = addTool("Rubbing-Hand-Brush_buttonbathn.png", "Rubbing-Hand-Brushbathn.png");
    shampoo_ = addTool("shampoo_buttonbathn.png", "sampoo_bottle_01bathn.png");
    sponge_ = addTool("Sponge_buttonbathn.png", "Use_Spongebathn.png");
    dryer_ = addTool("dryer_buttonbathn.png", "dryer_usebathn.png");
    comb_ = addTool("Comb_buttonbathn.png", "combUsebathn.png");
    shower_ = addBareTool("shower_usebathn.png", {394, 1908}, {394, 908});
    shower_.sprite->setAnchor({0.5, 0.1});

    // The effects are children of the tools and move with them. Every tool in rubFor's table needs
    // one, since work uses it unchecked; the shampoo bottle has none.
    pawSponge_.effect = addEffect(pawSponge_.sprite, "dirtDust.plist", {92, 0}, kBehind);
    brush_.effect = addEffect(brush_.sprite, "bubblesSoap.plist", {92, 0}, kBehind, {2, 2});
    sponge_.effect = addEffect(sponge_.sprite, "bubblesSoap.plist", {92, 0}, kBehind, {2, 2});
    dryer_.effect = addEffect(dryer_.sprite, "dryer_particle.plist", {196, 49}, 0, {-1, 1});
    comb_.effect = addEffect(comb_.sprite, "eye_hair.plist", {193, 170}, kBehind);
    shower_.effect = addEffect(shower_.sprite, "spa_shower.plist", {82, 0}, 0);
}

Bathing::Tool Bathing::addTool(std::string_view buttonImage, std::string_view image)
{
    constexpr Vec2 kAway{-430, 455};
    // Button and tool both wait at the left, out of view. Only the button travels in; takeOut
    // later puts the tool in its place.
    return {.handle = Gen.GetSprite(&frame_, buttonImage, kAway),
            .sprite = Gen.GetSprite(&frame_, image, kAway),
            .away = kAway,
            .home = {70, 455}};
}

void Bathing::start(Callback onDone)
{
    onDone_ = std::move(onDone);
    begin(Job::Brush);
}

// Any tool.

void Bathing::arrive(const Tool& tool)
{
    tool.handle->run(withSound("panel_come.mp3", moveTo(1.0, tool.home, backOut)));
}

void Bathing::offer(const Tool& tool, const DragHint& hint, Seconds lock, Seconds hintDelay, Callback onPick)
{
    // The tap is registered at once but cannot land until the lock has run out. Callers choose a
    // lock no shorter than the tool's flight: 1.0 s for arriving, 0.6 s for the 0.5 s flight back.
    frame_.awaitTap(tool.handle, std::move(onPick));
    frame_.touchmanage(lock);
    frame_.showDrag(hint, hintDelay);
}

void Bathing::takeOut(const Tool& tool)
{
    PlaySalonSound("tool_pick_up.mp3");
    tool.sprite->setPosition(tool.home);
    tool.sprite->show();
}

void Bathing::letGo(const Tool& tool)
{
    if (tool.effect)
        tool.effect->hide();
    frame_.loopSound.stop();
    // A tool with a button vanishes on landing, since the button stands for it there.
    tool.sprite->run(flyBack(tool.home, backInOut), tool.hasButton() ? hide() : show());
}

void Bathing::depart(const Tool& tool, Callback next)
{
    frame_.ScreenshotGate();
    frame_.loopSound.stop();
    tool.sprite->run(withSound("return_tool.mp3", moveTo(1.0, tool.home)), tool.hasButton() ? hide() : show());
    // The wait outlasts the tool's 1.0 s way home. For a bare tool both runs move the same node,
    // and they would pull against each other if they overlapped.
    tool.handle->run(wait(1.5), withSound("tool_back_to_place.mp3", moveTo(1.0, tool.away, backIn)));
    sideBar_.progressbar_go();
    // The handle is gone after 2.5 s, and the bar is emptied after 1.5 s. The next step comes
    // later than both, so that a new job does not start with a full bar and end at its first move.
    frame_.scheduleAfter(3.0, std::move(next));
}

// Rubbing.

Bathing::Rub Bathing::rubFor(Job job)
{
    // The rows below are picked by the number of the job, so they must stand in the order of the
    // Job enum. The table is built anew for each call, while its pointers lead to the tools and
    // targets that all jobs share.
    const auto then = [this](Job next) { return [this, next] { begin(next); }; };
    // clang-format off
    const Rub byJob[] = {
        // Tool, hint, sound, probe; targets, opacity and bar for each hit, whether the bar is topped up;
        // the burst and what follows.
        {&brush_, kToHead, "rubbing_soap.mp3", {0, 0}, &lather_, 4, 0.1025, true,
         "newParticles_3.plist", {399, 753}, then(Job::Rinse)},
        {&shower_, kShowerOverBody, "spa_shower.mp3", {0, -150}, &lather_, -4, 0.1025, true,
         "newParticles_4.plist", {399, 753}, [this] { bringShampoo(); }},
        {&sponge_, kToHead, "rubbing_soap.mp3", {0, 0}, &headLather_, 3, 0.41 / 3, false,
         "newParticles_4.plist", {388, 767}, then(Job::RinseHead)},
        {&shower_, kShowerOverHead, "spa_shower.mp3", {0, -150}, &headLather_, -3, 0.41 / 3, true,
         "newParticles_4.plist", {399, 753}, [this] { thinkOfPaw(); }},
        {&pawSponge_, kToPaw, "rubbing_soap.mp3", {0, 0}, &pawDirt_, -1, 0.41 / 7, true,
         "end_part.plist", kPawPad, [this] { closePaw(); }},
        {&dryer_, kToCoat, "dryer.mp3", {134, -101}, &dryerHair_, -1, 0.41, false,
         "shoes_particle.plist", {326, 197}, then(Job::Comb)},
        {&comb_, kToCoat, "brush.mp3", {10, -15}, &combHair_, -1, 0.41, false,
         "shoes_particle.plist", {326, 197}, onDone_},
    };
    // clang-format on
    return byJob[static_cast<int>(job)];
}

void Bathing::begin(Job job)
{
    const Rub rub = rubFor(job);
    arrive(*rub.tool);
    sideBar_.progressbar_Come(1.0);
    offer(*rub.tool, rub.hint, 1.0, 1.0, [this, job] { pickUp(job); });
}

void Bathing::pickUp(Job job)
{
    const Rub rub = rubFor(job);
    takeOut(*rub.tool);
    // Silent until the tool first does some good.
    frame_.loopSound.start(rub.sound);
    frame_.loopSound.pause();
    // The shower sprays as soon as it is taken; the other tools show their effect at the first
    // hit.
    if (rub.tool == &shower_)
        shower_.effect->show();
    // Opacities and bar keep their values, so a job goes on where it was left when the tool is
    // picked up again.
    const auto putBack = [this, job, rub] {
        letGo(*rub.tool);
        offer(*rub.tool, rub.hint, 0.6, 0.5, [this, job] { pickUp(job); });
    };
    frame_.hold(
        rub.tool->sprite, [this, job, rub] { work(job, rub); }, putBack);
}

void Bathing::work(Job job, const Rub& rub)
{
    Sprite* tool = rub.tool->sprite;
    // The probe, not the tool's picture, decides what is hit. For the shower it lies 150 below, in
    // the falling water.
    probe_->setPosition(tool->position() + rub.probeOffset);
    // Keeps the shower from being dragged too low. The probe has been placed already: at y 480 it
    // goes to 330, and the shower then springs to 500.
    if (rub.tool == &shower_ && tool->position().y < 490)
        tool->setPosition({tool->position().x, 500});

    // Every move of the finger counts as one hit on each target under the probe, so progress
    // depends on movement and not on time. Targets that are done add nothing to the bar, which
    // forces the player to reach the others.
    for (Sprite* target : *rub.targets) {
        if (!probe_->meets(target) || !needsWork(target, rub.opacityPerHit))
            continue;
        rub.tool->effect->show();
        frame_.loopSound.resume();
        target->setOpacity(target->opacity() + rub.opacityPerHit);
        sideBar_.bar->gain(rub.barPerHit);
    }
    if (sideBar_.bar->percent() > kBarWhenDone)
        finish(job, rub);
}

void Bathing::finish(Job job, const Rub& rub)
{
    frame_.endDrag();
    // Rubbing stops short at 240 or 10, and some targets may be further behind. Setting them all
    // to the end value lets the rinse start from full foam.
    for (Sprite* target : *rub.targets)
        target->setOpacity(rub.opacityPerHit > 0 ? 255 : 0);
    if (rub.topsUpBar)
        sideBar_.bar->setPercent(100);
    // A bare tool stays visible on its way out, so its effect has to be hidden here. The others
    // are hidden by depart, together with their tool.
    if (!rub.tool->hasButton())
        rub.tool->effect->hide();
    if (job == Job::Sponge) {
        shampooBlob_->setOpacity(0);
    } else if (job == Job::Comb) {
        Dog_Idel_Sound();
        puppyposechange(floorPuppy_, Mood::Happy);
    }
    frame_.hints->Particle(rub.burst, rub.burstAt, 1.0);
    depart(*rub.tool, rub.next);
}

// The shampoo, whose button first starts the bubble game.

void Bathing::bringShampoo()
{
    arrive(shampoo_);
    // The first tap starts the bubble game instead of lifting the bottle. That tap has used up the
    // target, so the bottle is offered again when the game is over.
    frame_.awaitTap(shampoo_.handle, [this] {
        PlaySalonSound("tool_pick_up.mp3");
        bubbleGame_.start([this] { offer(shampoo_, kToHead, 1.0, 1.0, [this] { pickShampoo(); }); });
    });
    frame_.touchmanage(1.0);
    frame_.showTap({85, 573}, 1.0, 2);
}

void Bathing::pickShampoo()
{
    // Runs at every move and ends the drag as soon as the bottle touches the place for the
    // shampoo; no bar is involved.
    const auto pourOnArrival = [this] {
        if (shampoo_.sprite->meets(shampooBlob_))
            pourShampoo();
    };
    const auto putBack = [this] {
        letGo(shampoo_);
        offer(shampoo_, kToHead, 0.6, 0.5, [this] { pickShampoo(); });
    };
    takeOut(shampoo_);
    frame_.hold(shampoo_.sprite, pourOnArrival, putBack);
}

void Bathing::pourShampoo()
{
    frame_.endDrag();
    shampoo_.sprite->run(hopInto({436.933, 808.115}));
    // The delay is raised before use, so the drops wait 1, 2 and 3 s. The first one thus starts
    // when the bottle has finished its hop of 1 s. Each grows and falls for 1 s, so the last lands
    // after 4 s, when the bottle departs.
    for (Seconds delay = 0; Sprite * drop : shampooDrops_)
        drop->run(wait(++delay), withSound("drop.mp3", scaleTo(0.5, 1)), moveTo(0.5, shampooBlob_->position()), hide());
    // The three growths end after 2.0, 3.5 and 5.0 s, well before the sponge arrives at 7 s.
    shampooBlob_->run(wait(1.5), scaleTo(0.5, 0.3), wait(1.0), scaleTo(0.5, 0.6), wait(1.0), scaleTo(0.5, 1));
    frame_.hints->Particle("Multi_germs.plist", shampooBlob_->position(), 4.0);
    frame_.scheduleAfter(4.0, [this] { depart(shampoo_, [this] { begin(Job::Sponge); }); });
}

// The paw, and out of the tub.

void Bathing::thinkOfPaw()
{
    thinkCloud_->run(openView());
    frame_.awaitTap(thinkCloud_, [this] { openPaw(); });
    frame_.touchmanage(1.0);
    frame_.showTap({550, 1027}, 1.0, 2);
}

void Bathing::openPaw()
{
    PlaySalonSound("tool_pick_up.mp3");
    thinkCloud_->hide();
    pawLayer_->run(openView());
    // The view takes 0.5 s to grow, so the sponge comes in only when it is fully open.
    frame_.scheduleAfter(1.0, [this] { begin(Job::ScrubPaw); });
}

void Bathing::closePaw()
{
    // The puppy in the tub can be tapped only after the view has shrunk away.
    pawLayer_->run(closeView(), [this] {
        frame_.awaitButton(tubPuppy_, [this] { jumpOut(); });
        frame_.touchmanage(1.0);
        frame_.showTap({473, 830}, 1.0, 2);
    });
}

void Bathing::jumpOut()
{
    floorPuppy_->setPosition({319, 22});
    floorPuppy_->setScale(1);
    floorPuppy_->setTimeScale(0.3);
    floorPuppy_->loop("Normal_idle", kPuppyTrack);
    tubPuppy_->setZ(2);
    leap(tubPuppy_, floorPuppy_);
    frame_.hints->Particle("newParticles_1.plist", {346, 227}, 1.0);
    // The hair belongs to the frame and not to the puppy, so it is kept hidden until the puppy has
    // had a second to leap. Both coats appear together: drying fades the first, combing the
    // second.
    frame_.scheduleAfter(1.0, [this] {
        dryerHair_.front()->show();
        combHair_.front()->show();
        begin(Job::Dry);
    });
}

} // namespace bw::bath
