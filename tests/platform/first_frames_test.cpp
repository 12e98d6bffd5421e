// The splash, the first scene of every run, shows its first picture before the GPU is readied for what play draws,
// and is readied in the splash's own frames, a piece at a time.
#include "harness/harness.h"
#include "platform/gl_renderer.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(FirstFrames, TheSplashReadiesAllThatPlayDrawsBeforeItEnds)
{
    Harness game({.drawing = true});
    GlRenderer& renderer = *game.glRenderer();
    ASSERT_EQ(game.scene(), "Acc_LoadingScreen");
    std::vector<std::size_t> left;
    game.stepper = [&](Engine& engine) {
        engine.step();
        if (engine.scenes.top()->name() != "Acc_LoadingScreen")
            return;
        engine.draw();
        left.push_back(renderer.preparingLeft());
    };
    for (int second = 0; second < 30 && game.scene() == "Acc_LoadingScreen"; ++second)
        game.wait(1);
    ASSERT_EQ(game.scene(), "MainScreen");
    ASSERT_GE(left.size(), 2U);
    EXPECT_GT(left.front(), 0U) << "all was readied before the first picture";
    for (std::size_t frame = 1; frame < left.size(); ++frame)
        ASSERT_EQ(left[frame], left[frame - 1] - std::min<std::size_t>(left[frame - 1], 1)) << "frame " << frame;
    // With a second of the splash to spare.
    ASSERT_GT(left.size(), 60U);
    EXPECT_EQ(left[left.size() - 60], 0U) << "of " << left.front() << " pieces";
}

} // namespace
} // namespace bw
