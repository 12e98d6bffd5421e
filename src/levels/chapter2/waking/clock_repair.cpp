/*
 * Lets the child fit five clock parts in the order of one table. `fitted_` counts the parts in
 * place and is also the index of the part whose turn it is, both among the loose pieces and among
 * the hidden fitted pictures. arm() hints at that part, touch() starts its drag, and land() shows
 * the fitted picture, then arms the next part or reports the clock mended.
 */
#include "levels/chapter2/waking/clock_repair.h"

namespace bw::waking {
namespace {

constexpr Vec2 kClockCentre{374, 647};

struct Part {
    std::string_view looseImage;
    Vec2 loosePlace;
    std::string_view fittedImage;
    Vec2 fittedPlace;
};

constexpr std::array<Part, ClockRepair::kParts> kClockParts{{
    {"WQF_250520_V1_CTool1.png", {121, 183}, "WQF_250520_V1_Clock.png", kClockCentre},
    {"WQF_250520_V1_CTool2.png", {256, 190}, "WQF_250520_V1_ClockPart.png", kClockCentre},
    {"WQF_250520_V1_CTool3.png", {384, 195}, "WQF_250520_V1_ClockKato.png", kClockCentre},
    {"WQF_250520_V1_CTool4.png", {490, 199}, "WQF_250520_V1_ClockUp1.png", {473, 798}},
    {"WQF_250520_V1_CTool5.png", {632, 199}, "WQF_250520_V1_ClockUp2.png", {276, 794}},
}};

/// The two bells stand behind the case.
constexpr std::array<std::size_t, ClockRepair::kParts> kDrawingOrder{3, 4, 0, 1, 2};

} // namespace

ClockRepair::ClockRepair(Level& level, Callback onMended)
    : level_(level), onMended_(std::move(onMended)),
      popupShade(Gen.GetSprite(&level, "BlackBg.png", kCentre, {.opacity = 0})), clockPopup(level.add<Layer>()),
      CarrySprite(Gen.GetSprite(&level))
{
    clockPopup->setScale(0);
    Gen.GetSprite(clockPopup, "WQF_250520_V1_PopupBG.png", kCentre);
    Gen.GetSprite(clockPopup, "WQF_250520_V1_ClockShad.png", kClockCentre);
    // The pictures are created bells first but stored by part index: clockTargets[3] is drawn
    // behind the case, yet is fitted fourth.
    for (const std::size_t index : kDrawingOrder) {
        const Part& part = kClockParts[index];
        clockTargets[index] = Gen.GetSprite(clockPopup, part.fittedImage, part.fittedPlace, {.visible = false});
    }
    for (std::size_t index = 0; index < kParts; ++index)
        clockPieces[index] = Gen.GetSprite(clockPopup, kClockParts[index].looseImage, kClockParts[index].loosePlace);
}

void ClockRepair::open()
{
    popupShade->run(fadeIn(0.7));
    clockPopup->run(PopupZoomIn());
    level_.armAfter(0.7, Stage::MendClock);
}

void ClockRepair::arm()
{
    clockPieces[fitted_]->setOpacity(OpArmed);
    Gen.SetMoveInstruction(clockPopup, clockPieces[fitted_]->position(), clockTargets[fitted_]->position());
}

void ClockRepair::touch(Vec2 point)
{
    // The count is tested first, since with all five parts fitted there is no clockPieces[5] to
    // look at.
    if (fitted_ == kParts || !level_.pick(clockPieces[fitted_], point))
        return;
    Sprite* piece = clockPieces[fitted_];
    // arm() put the hint on the popup, not on the level, so it is cleared there.
    Gen.ClearInstruction(clockPopup);
    piece->hide();
    CarrySprite->setImage(piece->image());
    const Sprite* target = clockTargets[fitted_];
    // The carried sprite goes to ParkPos before land() shows the fitted picture, so the part isn't
    // seen twice.
    deliver(level_, {.carried = CarrySprite,
                     .target = target,
                     .anyPartCounts = true,
                     .use = sequence(jumpTo(0.5, target->position(), 100), place(ParkPos), [this] { land(); }),
                     .goBack = flyTo(level_, piece)});
}

void ClockRepair::land()
{
    Sprite* target = clockTargets[fitted_];
    target->show();
    Gen.PlayCompPar(clockPopup, target->position(), true);
    // Counting only here keeps the same part due after a missed drop. The fifth landing makes the
    // count 5, and onMended_ runs.
    if (++fitted_ < kParts)
        level_.armAfter(0.2, Stage::MendClock);
    else
        onMended_();
}

void ClockRepair::close(Callback onClosed)
{
    popupShade->run(wait(0.3), fadeOut(0.7));
    // `onClosed` comes last in the sequence, so it runs after the popup has zoomed out.
    clockPopup->run(wait(0.3), PopupZoomOut(), std::move(onClosed));
}

} // namespace bw::waking
