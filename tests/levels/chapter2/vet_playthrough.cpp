/*
 * Plays the visit to the vet with the steps its tests share.
 */
#include "harness/playthrough.h"
#include "levels/chapter2/vet_steps.h"

namespace bw {
namespace {

const Playthrough kVet{"RView5", "LoadingScreen", vet_steps::playToTheEnd};

} // namespace
} // namespace bw
