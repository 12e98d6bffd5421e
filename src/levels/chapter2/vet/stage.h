// The steps of the visit to the vet, in order.
#pragma once

#include "levels/chapter2/common/chapter_level.h"

namespace bw::vet {

enum class Stage {
    // On the table.
    Listen,
    TakeTemperature,
    PluckThorns,
    FinishThorn, ///< The tweezers were let go with a thorn in them.
    DripOnSores,
    PlasterSores,
    Xray,
    // The back leg, close up.
    Inject,
    DripOnLeg,
    SwabLeg,
    MarkLine,
    CutLine,
    ShowBone,
    FitPlate,
    FirstScrew,
    SecondScrew,
    DriveScrews,
    BringNeedle,
    Stitch,
    BringLegRoll,
    WrapLeg,
    // The front paw, close up.
    TapPaw,
    PourLotion,
    SwabPaw,
    DripOnPaw,
    RubPaw,
    BringPawRoll,
    WrapPaw,
};

using Level = Staged<Stage, ChapterLevel>;

} // namespace bw::vet
