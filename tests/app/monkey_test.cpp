// Nothing that a toddler does breaks a scene. BRAMBLEWAY_MONKEY_SECONDS sets how much game time each one gets.
#include "harness/monkey.h"
#include "support/every_scene.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

// Weak, so that it is null in a build without a sanitizer, and the test checks before calling.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace bw {
namespace {

// Set only while a run is alive; empty otherwise.
std::function<std::string()> howToRepeat;

void sayHowToRepeat()
{
    if (howToRepeat)
        fmt::print(stderr, "{}", howToRepeat());
}

class Survives : public testing::TestWithParam<std::string> {};

TEST_P(Survives, TheMonkey)
{
    // A sanitizer ends the process without an exception, so the steps to repeat are printed from
    // its callback.
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(sayHowToRepeat);
    const char* asked = std::getenv("BRAMBLEWAY_MONKEY_SECONDS");
    Seconds left = asked ? std::stod(asked) : 120;

    for (std::uint32_t seed = 1; left > 0 && !HasFailure(); ++seed) {
        // The harness of the previous seed is destroyed by now, so a node still alive has leaked.
        ASSERT_EQ(Node::liveCount(), 0);
        Harness run({.scene = GetParam(), .seed = seed});
        // Holds references to `run` and `seed`, and so must be cleared before this round ends.
        howToRepeat = [&] {
            return fmt::format("brambleway-drive --scene {} --seed {} <<EOF\n{}EOF\n", GetParam(), seed,
                               run.transcript());
        };
        try {
            // If this throws, `left` stays as it was, but the recorded failure ends the loop.
            left -= Monkey(run, seed).romp();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << '\n' << howToRepeat();
        }
        howToRepeat = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Survives, testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace bw
