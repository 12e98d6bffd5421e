#include "harness/playthrough.h"
#include "levels/chapter2/washing_steps.h"

namespace bw {
namespace {

const Playthrough kWashing{"RView2", "LoadingScreen", washing_steps::batheThePuppy};

} // namespace
} // namespace bw
