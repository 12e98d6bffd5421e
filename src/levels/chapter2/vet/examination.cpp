/*
 * Runs the three examination tools as drags that end in a scripted sequence. The constructor
 * builds the props once: a monitor waiting off to the left, a number on the thermometer, and an
 * X-ray picture seen through a movable window. Later calls give the kit a sequence to play when
 * the tool arrives, and its putAway step fetches the next tool. The kit looks tools up by the
 * level's current stage, so a call must come during its own tool's stage.
 */
#include "levels/chapter2/vet/examination.h"

#include "engine/clip.h"

namespace bw::vet {
namespace {

constexpr Vec2 kMonitorSlide{500, 0};
/// The X-ray's window, from the middle of its frame.
constexpr Rect kWindow{-140, -92, 280, 200};

} // namespace

Examination::Examination(Level& level, const Room& room, Kit& kit) : level_(level), room_(room), kit_(kit)
{
    addMonitor();
    addThermometerFace();
    addXrayScreen();
}

// The stethoscope.

void Examination::addMonitor()
{
    stethBase_ = Gen.GetSprite(&level_, "WQF_250520_V5_StethB.png", {-500, 784});
    Gen.GetSprite(stethBase_, "WQF_250520_V5_StethH.png", {427, 76})->run(pulse(0.2, 0.9, 1.0));
    stethBar_ = Gen.GetHorizontalProgress(stethBase_, "WQF_250520_V5_StethL.png", {430, 135}, 0.95);
    Gen.GetCentredSprite(stethBase_, "WQF_250520_V5_StethU.png", {.z = -1});
}

void Examination::listen()
{
    const Action heartbeat = [this] { showHeartbeat(); };
    // The monitor plays its own sequence beside this one; the 3.5 second wait holds the
    // stethoscope on the puppy meanwhile.
    kit_.bringTip(sequence(moveTo(0.5, {459, 455}), heartbeat, wait(3.5), kit_.putAway(), kit_.burst()));
}

void Examination::showHeartbeat()
{
    const Action trace = [this] { stethBar_->run(fillTo(3.0, 100)); };
    stethBase_->run(enter(kMonitorSlide), levelSound("WQF_250520_V5_HearMonitorSFX.mp3"), trace, wait(3.0),
                    slideOut(-kMonitorSlide));
}

// The thermometer.

void Examination::addThermometerFace()
{
    Sprite* thermometer = kit_.tool(Stage::TakeTemperature);
    const auto write = [thermometer](std::string text, Vec2 position, float size) {
        return Gen.createLabel(thermometer, std::move(text), "fonts/arial.ttf", position, size, {0, 0, 0}, 0);
    };
    thermoLabel_ = write("0", {53, 230}, 30);
    write("80", {53, 200}, 20);
    write("60", {53, 177}, 20);
    Gen.GetCentredSprite(thermometer, "WQF_250520_V5_UseTool2Up.png");
}

void Examination::takeTemperature(const Action& onDone)
{
    kit_.bringTip(sequence(moveTo(0.5, {289, 337}), countDegrees(), kit_.putAway(), kit_.burst(), onDone));
}

// The label is set before the counter goes up, so 121 rounds show 0 to 120, and at 0.05 seconds a
// round the count takes about 6 seconds. The counter is not set back afterwards.
Action Examination::countDegrees()
{
    const Action beep = [this] { level_.loopSound.start("WQF_250520_V5_ThermometerSFX.mp3"); };
    const Action count = [this] { thermoLabel_->setText(std::to_string(thermoValue_++)); };
    const Action hush = [this] { level_.loopSound.stop(); };
    return sequence(showImage("WQF_250520_V5_UseTool21.png"), beep, repeat(121, sequence(count, wait(0.05))), hush,
                    showImage("WQF_250520_V5_UseTool2.png"));
}

// The X-ray. Its picture lies over the puppy all the time, but shows only through the frame's window.

void Examination::addXrayScreen()
{
    xrayUp_ = Gen.GetSprite(&level_, "WQF_250520_V5_XrayUp.png", ParkPos, {.scale = 1.2});
    xrayWindow_->addRect(kWindow);
    xrayWindow_->setPosition(ParkPos);
    // The clip shares the drawing, so moving the drawing moves the hole while the picture stays at
    // {405, 577}.
    Gen.GetSprite(level_.add<Clip>(xrayWindow_), "WQF_250520_V5_XrayImg.png", {405, 577});
    kit_.tool(Stage::Xray)->bringToFront();
}

void Examination::xray()
{
    const auto moved = [this] {
        moveXray();
        if (level_.tipMeets(level_.DropZone))
            lookAtLeg();
    };
    // The kit knows nothing of frame and window, so they are sent home here; letGo returns only
    // the tool itself.
    kit_.carry(moved, [this] {
        xrayUp_->run(FlyHome(kit_.home()));
        xrayWindow_->run(FlyHome(kit_.home()));
        kit_.letGo();
    });
    // Puts both under the finger at once, before a first move arrives.
    moveXray();
}

void Examination::moveXray()
{
    xrayUp_->setPosition(level_.touchPoint());
    xrayWindow_->setPosition(level_.touchPoint());
}

// Frame and window run the same steps, so the hole stays inside the frame. Their 1.6 second wait
// covers the tool's flashing; change the two together.
void Examination::lookAtLeg()
{
    level_.endDrag();
    const Action land = moveTo(0.5, {232, 406});
    const Action follow = sequence(land, wait(1.6), FlyHome(kit_.home()));
    const Action flash = animate(0.2, {"WQF_250520_V5_XrayBck1.png", "WQF_250520_V5_XrayBck.png"});
    xrayUp_->run(follow);
    xrayWindow_->run(follow);
    kit_.tool()->run(land, levelSound("WQF_250520_V5_ObjDetectSFX.mp3"), repeat(4, flash), kit_.putAway(), kit_.burst(),
                     [this] { room_.PopupOpen(room_.legPopup, 0.2); });
}

} // namespace bw::vet
