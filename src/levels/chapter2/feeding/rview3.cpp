/*
 * Starts the mealtime level and hands each stage to the activity that plays it.
 */
#include "levels/chapter2/feeding/rview3.h"

namespace bw {
namespace {

constexpr int kPlaceInChapter = 3;

} // namespace

RView3::RView3() : Staged(kPlaceInChapter)
{
    puppy.wishFor(feeding::Course::Milk);
    tray.TrayRise();
    armAfter(2.1, Stage::OpenMilk);
}

feeding::Activity& RView3::activity()
{
    // ServeMilk lies between milk and dough, so it is tested by name before the ranges, which run
    // from the latest stage down.
    if (stage == Stage::ServeMilk || stage >= Stage::ServeBiscuits)
        return serving;
    if (stage >= Stage::Portions)
        return baking;
    if (stage >= Stage::OpenDough)
        return dough;
    return milk;
}

} // namespace bw
