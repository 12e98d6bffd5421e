// A scene that waits for a touch draws only around what moves in it, on a surface that keeps its picture.
#include "harness/harness.h"
#include "platform/gl_renderer.h"
#include "support/every_scene.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class FramesAtRest : public testing::TestWithParam<std::string> {};

TEST_P(FramesAtRest, AreDrawnOnlyWhereTheyChange)
{
    // At the size of the window measured at rest: covers and cuts lie on whole blocks of pixels, so a smaller screen
    // is cut otherwise, and at half this size the nail salon drew no frame whole even when it drew a third of them so.
    Harness game({.scene = GetParam(), .drawing = true, .size = {576, 960}});
    GlRenderer& renderer = *game.glRenderer();
    // As the game's window does.
    renderer.setSkippingUnchanged(true);
    bool resting = false;
    int frames = 0;
    int drawnWhole = 0;
    game.stepper = [&](Engine& engine) {
        engine.step();
        if (!engine.draw() || !resting)
            return;
        ++frames;
        drawnWhole += renderer.drawnOnly().empty() ? 1 : 0;
    };
    // Past every scene's opening, with nobody playing: only hints, idle loops and the like move.
    game.wait(10);
    resting = true;
    game.wait(2);
    EXPECT_EQ(drawnWhole, 0) << "of " << frames << " frames drawn";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, FramesAtRest, testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace bw
