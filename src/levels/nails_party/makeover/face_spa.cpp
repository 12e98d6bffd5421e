/*
 * Supplies the three tools of the visit and what their moves do. Cream is rubbed on until the mask
 * is complete, which also shuts the dog's eyes. Each cucumber drag then covers one eye, and the
 * second slice starts the clock instead of another drag. When the clock is done the slices fall,
 * the eyes open and the towel's turn comes.
 */
#include "levels/nails_party/makeover/face_spa.h"

#include <algorithm>

namespace bw::party {
namespace {

constexpr Vec2 kBrushHome{658, 674};
/// The open eyes, which blink. Without them the dog's eyes are shut.
constexpr std::string_view kOpenEyesSlot = "EB";

} // namespace

FaceSpa::FaceSpa(Salon& salon)
    : ToolVisit(salon, Dog::Pampered, {"TQB_Cream_Thumb.png", "TQB_Cucumber_Thumb_2.png", "TQB_Towel_Thumb.png"}),
      creamBrush(addTool("TQB_Cream_Brush_Use.png", kBrushHome))
{
    Gen.GetSprite(clock.clockLayer, "TQB_Cake_Transfter_BG.png", kCentre, {.z = -1})->setScaleY(2);
}

Sprite* FaceSpa::addEye(Vec2 position)
{
    return Gen.GetSprite(&level, "TQB_Cucumber_1.png", position, {.scale = 0.5, .visible = false});
}

bool FaceSpa::isBare(const Sprite* eye)
{
    // The opacity serves as a state here, so fading an eye target for show would break the test.
    return eye->opacity() == kBare;
}

ToolVisit::Tool FaceSpa::tool(int number)
{
    const auto pointAtFace = [this] { salon.pointAt(1, maskTarget); };
    if (number == 1)
        return {.sprite = creamBrush,
                .home = kBrushHome,
                .grip = {-100, 0},
                .tip = {-180, 0},
                .fillsBar = true,
                .onTaken = pointAtFace,
                .onMove = [this] { spreadCream(); }};
    if (number == 2)
        return {.sprite = cucumberCarry,
                .home = kSecondThumb,
                .onTaken = [this] { pointAtBareEyes(); },
                .onMove = [this] { seekBareEye(); }};
    return towel(maskTarget, kMaskSlot, pointAtFace);
}

void FaceSpa::spreadCream()
{
    constexpr Rub kCream{.slot = kMaskSlot, .adds = true, .sound = {"brushsoundnew.mp3", 12.36}};
    // Off the mask the first test fails and rub is not called, so nothing is added there.
    if (!salon.probe->meets(maskTarget) || !rub(kCream))
        return;
    // The eyes stay shut under the slices until dropSlices shows this slot again.
    Gen.HideSlot(dog, kOpenEyesSlot);
    finishRubbing(kMuzzle);
}

// The cucumber.

void FaceSpa::pointAtBareEyes() const
{
    for (const int number : {1, 2})
        if (Sprite* eye = eyes[number - 1]; isBare(eye))
            salon.pointAt(number, eye, 0.2);
}

void FaceSpa::seekBareEye()
{
    for (const int number : {1, 2})
        if (const Sprite* eye = eyes[number - 1]; isBare(eye) && eye->meets(cucumberCarry))
            return laySlice(number);
}

void FaceSpa::laySlice(int number)
{
    Sprite* eye = eyes[number - 1];
    putDown();
    PlaySalonSound("bubble_pop.mp3");
    // Set before the jump starts, so that the any_of test below already counts this eye as covered
    // while its slice is in the air.
    eye->setOpacity(kSliceLanding);
    // The target was half-sized for aiming. It is used again as the falling slice, which needs the
    // full size.
    eye->setScale(1);
    cucumberCarry->run(jumpTo(0.5, eye->position(), 100), hide(), [this, eye, number] {
        eye->setOpacity(kSliceOnDog);
        Gen.ShowSlot(dog, numbered(kCucumberSlots, number));
    });
    salon.sparkle(eye->position(), 0.5);

    // True after the first slice: the cucumber remains the current tool and the hint returns for
    // the other eye.
    if (std::ranges::any_of(eyes, isBare)) {
        level.scheduleAfter(0.5, [this] { ArrowHand(); });
        return level.touchmanage(0.5);
    }
    dimThumb(2);
    nextTool();
    level.scheduleAfter(0.5, [this] { ClockLayerCome(); });
    salon.ChangeAnimation(0.7);
}

void FaceSpa::ClockLayerCome()
{
    clock.play();
    level.scheduleAfter(ClockOverlay::kWait + 1.0, [this] { dropSlices(); });
}

void FaceSpa::dropSlices()
{
    constexpr Seconds kFall = 1.0;
    Gen.ShowSlot(dog, kOpenEyesSlot);
    // The slices drawn on the dog give way to the target sprites at the same moment, since slots
    // cannot fall off by themselves. The sprites keep their x and drop to y = -200.
    dog->setSlotsAlpha(kCucumberSlots, 1, 2, 0);
    for (Sprite* eye : eyes)
        eye->run(show(), moveTo(kFall, {eye->position().x, -200}));
    level.scheduleAfter(kFall, [this] { ArrowHand(); });
    level.touchmanage(kFall);
}

} // namespace bw::party
