// Over whole playthroughs, a frame that is left undrawn is exactly the picture that drawing it would have made.
#include "harness/playthrough.h"
#include "platform/gl_renderer.h"
#include "support/every_scene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace bw {
namespace {

bool samePixels(const Bitmap& a, const Bitmap& b)
{
    return a.pixels.size() == b.pixels.size() &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Pixel)) == 0;
}

class UndrawnFrames : public testing::TestWithParam<std::string> {};

TEST_P(UndrawnFrames, AreThePictureThatDrawingThemWouldMake)
{
    // Small, so that many pictures are drawn from smaller copies that arrive from other threads.
    Harness game({.scene = GetParam(), .drawing = true, .size = {90, 150}});
    GlRenderer& renderer = *game.glRenderer();
    renderer.setSkippingUnchanged(true);
    int undrawn = 0;
    std::vector<Seconds> wrong;
    game.stepper = [&](Engine& engine) {
        engine.step();
        // Whatever the decoders were making is there by this frame, and nothing lands between its two drawings.
        renderer.finishDecoding();
        const bool capturing = engine.capturePending();
        if (engine.draw()) {
            if (capturing)
                renderer.finishSaving();
            return;
        }
        ++undrawn;
        const Bitmap shown = renderer.read(nullptr);
        renderer.redraw();
        engine.draw();
        if (!samePixels(shown, renderer.read(nullptr)))
            wrong.push_back(engine.time());
    };
    Player child(game, Manner::Careful);
    Playthrough::of(GetParam()).play(child);
    RecordProperty("undrawn", undrawn); // Half the scenes rest now and then; the rest move all the time.
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " undrawn frames of " << undrawn << " were out of date, first at "
                               << wrong.front() << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, UndrawnFrames, testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace bw
