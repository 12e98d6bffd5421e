// The steps of the puppy's mealtime, and what the level's activities have in common.
#pragma once

#include "levels/chapter2/common/handling.h"

namespace bw::feeding {

enum class Stage {
    // Making milk.
    OpenMilk,
    CapOff,
    MilkPowder,
    Water,
    CapOn,
    Shake,
    ServeMilk,
    // Mixing dough.
    OpenDough,
    Flour,
    Egg,
    Butter,
    Sugar,
    BakingPowder,
    Milk,
    Essence,
    Mix,
    // Baking it.
    Portions,
    Cut,
    OpenOven,
    TrayIn,
    Bake,
    TrayOut,
    Plate,
    // The rest of the meal.
    ServeBiscuits,
    ServeCereal,
    ServeStew,
};

using Level = Staged<Stage, ChapterLevel>;

/// A part of the level that plays some of its stages. It is called only during those.
class Activity {
public:
    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() = default;

    /// Arms the stage's item and shows its hint.
    virtual void arm() = 0;
    virtual void touch(Vec2 point) = 0;
};

} // namespace bw::feeding
