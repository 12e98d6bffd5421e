/*
 * Styles the hair in three rounds, each ending in HairChange, which swaps the hair slot for a
 * tidier one. Comb and curler share one scheme: the child brings the tool to a marker, and the
 * tool then makes that stroke by itself, three times in all. The dryer is instead held over the
 * crown until the bar is full. strokeMarker serves every round, as the visible goal of the strokes
 * and later as the dryer's target.
 */
#include "levels/nails_party/makeover/hair_styling.h"

namespace bw::party {

// A tool's sound and its strokes in the order they are made; strokesDone is the index into `each`.
struct Strokes {
    struct Stroke {
        Vec2 marker;
        Vec2 start;
        // A negative length goes up: the first curl starts at y = 592 and ends at 592 + 180 = 772.
        float strokeLength; ///< Downwards.
    };

    std::string_view sound;
    std::array<Stroke, 3> each;
};

namespace {

constexpr Strokes kCombing{
    "brush_comb_hair1 2.mp3",
    {{{{260, 725}, {364, 819}, 180}, {{370, 786}, {439, 840}, 95}, {{508, 715}, {603, 798}, 140}}},
};
constexpr Strokes kCurling{
    "StrightMAchine.mp3",
    {{{{254, 687}, {324, 592}, -180}, {{371, 713}, {458, 640}, -144}, {{504, 685}, {594, 620}, -165}}},
};

constexpr Seconds kStrokeTime = 2.0;
constexpr Vec2 kGrip{-100, 0};
constexpr Vec2 kCrown{416, 790};

/// Where the stroke is to start, pointing the way it goes.
void placeMarker(Sprite* marker, const Strokes::Stroke& stroke)
{
    marker->setPosition(stroke.marker);
    // The same sign turns the marker, so picture and motion agree.
    marker->setFlippedY(stroke.strokeLength > 0);
}

} // namespace

HairStyling::HairStyling(Salon& salon)
    : ToolVisit(salon, Dog::Styled, {"TQB_Rolling_comb_Thumb.png", "TQB_Curling_Machine.png", "TQB_Dryer_Thumb.png"}),
      comb{kCombing, addTool("TQB_Rolling_comb_Use.png", kFirstThumb, 10)},
      curler{kCurling, addTool("TQB_Curling_Machine_Use_1.png", kSecondThumb, 10)}
{
    Gen.ShowSlot(dog, numbered(kHairSlots, kUntidyHair));
    comb.particle = addSpray(comb.sprite, "hairCombingOrange copy.plist", {69, 69}, -1);
    curler.particle = addSpray(curler.sprite, "Strightner.plist", {61, 18}, -1);
    // The particles show only while a stroke is running.
    comb.particle->hide();
    curler.particle->hide();
    dryerParticle->setRotation(180);
    // It waits, hidden, where the first stroke begins.
    placeMarker(strokeMarker, kCombing.each[0]);
}

ToolVisit::Tool HairStyling::tool(int number)
{
    if (number == 1)
        return strokingTool(comb, kFirstThumb);
    if (number == 2)
        return strokingTool(curler, kSecondThumb);
    return {.sprite = dryer,
            .home = kThirdThumb,
            .grip = kGrip,
            .tip = {-200, -20},
            .clicks = false,
            .hum = "hair_dryer.mp3",
            .fillsBar = true,
            .onTaken =
                [this] {
                    hopHand(level.hints, 1, {416, 880});
                },
            .onMove = [this] { blowDry(); },
            .onPutDown = [this] { dryerParticle->setPosition(kAside); }};
}

ToolVisit::Tool HairStyling::strokingTool(Styler& styler, Vec2 home)
{
    const auto seekMarker = [this, &styler] {
        // Meeting the marker is enough. From there stroke takes the tool out of the child's hand.
        if (salon.probe->meets(strokeMarker))
            stroke(styler);
    };
    return {.sprite = styler.sprite,
            .home = home,
            .grip = kGrip,
            .tip = {-200, 0},
            .onTaken = [this, &styler] { showMarker(styler); },
            .onMove = seekMarker,
            .onPutDown = [this] { strokeMarker->hide(); }};
}

void HairStyling::showMarker(const Styler& styler)
{
    // strokesDone must be below 3 here, which holds because the third stroke moves on to the next
    // tool.
    placeMarker(strokeMarker, styler.strokes.each[styler.strokesDone]);
    strokeMarker->show();
}

void HairStyling::stroke(Styler& styler)
{
    // The count goes up as the stroke begins, so the next showMarker already points at the
    // following one. A drag let go before the marker does not change it.
    const Strokes::Stroke& now = styler.strokes.each[styler.strokesDone++];
    putDown();
    level.loopSound.start(styler.strokes.sound);
    styler.particle->show();
    if (&styler == &curler)
        curler.sprite->run(
            repeat(10, animate(0.1, {"TQB_Curling_Machine_Use_1.png", "TQB_Curling_Machine_Use_2.png"})));

    const auto liftOff = [this, &styler] {
        level.loopSound.stop();
        styler.particle->hide();
    };
    styler.sprite->setPosition(now.start);
    styler.sprite->run(moveTo(kStrokeTime, now.start - Vec2{0, now.strokeLength}), liftOff, flyHome(),
                       [this] { ArrowHand(); });
    salon.sparkle(now.start, kStrokeTime);
    // After the third stroke the tool changes at once, but the hair waits 2 s, until the stroke
    // has been seen to its end.
    if (styler.strokesDone == std::ssize(styler.strokes.each)) {
        nextTool();
        HairChange(kStrokeTime);
    }
    salon.ChangeAnimation(2.4);
    level.touchmanage(2.5);
}

void HairStyling::blowDry()
{
    dryerParticle->setPosition(salon.probe->position());
    // The strokes are over, so the marker is free to act as the target on the crown. It need not
    // be visible to be met.
    strokeMarker->setPosition(kCrown);
    if (!dryer->meets(strokeMarker))
        return;
    salon.hideHands();
    // Each move over the crown adds 1, so the bar fills only while the dryer is kept moving.
    if (salon.barPercent() <= 99)
        return salon.fillBar(1);
    // Reached with the bar above 99, so it is topped up to look finished before it leaves.
    salon.fillBarToTheTop();
    putDown();
    dryer->run(flyHome(), [this] { salon.ProgressBarOut(); });
    salon.sparkle(kCrown, 0.1);
    HairChange(0.1);
    salon.ChangeAnimation(0.3);
    end(1.5);
}

void HairStyling::HairChange(Seconds delay)
{
    // hairChanges is read when the delay ends, not when it is set, so changes must not overlap.
    level.scheduleAfter(delay, [this] {
        // From now on it is each new style that is photographed.
        salon.photographsReactions = false;
        level.ScreenshotGate();
        Gen.HideSlot(dog, numbered(kHairSlots, kUntidyHair - hairChanges));
        // The count rises between hiding and showing. The first change hides slot 4, dims thumb 1
        // and shows slot 3; the third ends on slot 1, the finished style.
        dimThumb(++hairChanges);
        Gen.ShowSlot(dog, numbered(kHairSlots, kUntidyHair - hairChanges));
    });
}

} // namespace bw::party
