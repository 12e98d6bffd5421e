#include "harness/playthrough.h"
#include "levels/chapter2/feeding_steps.h"

namespace bw {
namespace {

void play(Player& child)
{
    feeding_steps::playWholeMeal(child);
    child.pressNext();
}

const Playthrough kFeeding{"RView3", "LoadingScreen", play};

} // namespace
} // namespace bw
