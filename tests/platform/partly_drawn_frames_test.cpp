// Over whole playthroughs, a frame drawn only where it changed, on a surface that keeps its picture, is the picture
// that drawing it whole would have made: a picture drawn smooth and cut around other covers than in the whole frame,
// or drawn into the still picture there, may come out a part or two in 255 apart.
#include "harness/playthrough.h"
#include "platform/gl_renderer.h"
#include "support/every_scene.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace bw {
namespace {

class PartlyDrawnFrames : public testing::TestWithParam<std::string> {};

TEST_P(PartlyDrawnFrames, AreThePictureThatDrawingThemWholeWouldMake)
{
    // Small, so that each frame can be drawn twice and read twice.
    Harness game({.scene = GetParam(), .drawing = true, .size = {180, 300}});
    GlRenderer& renderer = *game.glRenderer();
    renderer.setSkippingUnchanged(true);
    int partly = 0;
    constexpr int kRounding = 2;
    std::vector<Seconds> wrong;
    int worst = 0;
    game.stepper = [&](Engine& engine) {
        engine.step();
        renderer.finishDecoding();
        const bool capturing = engine.capturePending();
        const bool drawn = engine.draw();
        if (capturing)
            renderer.finishSaving();
        if (!drawn || renderer.drawnOnly().empty())
            return;
        ++partly;
        Bitmap shown = renderer.read(nullptr);
        // Smaller copies of a picture first drawn small arrive for a later frame, which draws them where they show.
        for (renderer.finishDecoding(); engine.draw(); renderer.finishDecoding())
            shown = renderer.read(nullptr);
        // The same screen again, drawn whole, and the next frame told apart from that.
        renderer.redraw();
        engine.draw();
        const int unlikeness = unlike(shown, renderer.read(nullptr));
        worst = std::max(worst, unlikeness);
        if (unlikeness > kRounding)
            wrong.push_back(engine.time());
    };
    Player child(game, Manner::Careful);
    Playthrough::of(GetParam()).play(child);
    RecordProperty("partly", partly);
    RecordProperty("worst", worst);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " frames drawn in part of " << partly
                               << " were not the whole picture, by up to " << worst << " in a channel, first at "
                               << wrong.front() << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, PartlyDrawnFrames, testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace bw
