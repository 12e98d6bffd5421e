// The screenshot that the salon levels take at their milestones is the screen as the child saw it.
#include "levels/bath_hair/bath_steps.h"
#include "levels/bath_hair/hair_salon_steps.h"
#include "platform/bitmap.h"
#include "platform/gl_renderer.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bw {
namespace {

struct Milestone {
    std::string scene;
    /// Plays up to the first screenshot.
    void (*play)(Player&);
    /// Tells the room apart from a blank or stale picture, by its top and bottom corners.
    bool (*looksRight)(Pixel top, Pixel bottom);
};

const Milestone kMilestones[] = {
    {"PuppyBathView", bath::undress,
     // A blue wall above, a peach floor below.
     [](Pixel top, Pixel bottom) { return top.blue > top.red && bottom.red > bottom.blue; }},
    {"HairStyleView", hair_steps::growHair,
     // A pink wall above, a green and white floor below.
     [](Pixel top, Pixel bottom) { return top.red > top.green && bottom.red < bottom.green; }},
};

void PrintTo(const Milestone& milestone, std::ostream* out)
{
    *out << milestone.scene;
}

class Screenshot : public testing::TestWithParam<Milestone> {};

TEST_P(Screenshot, IsATruePictureOfTheScreen)
{
    const Milestone& milestone = GetParam();
    game.ShoesPath.clear();
    Harness salon({.scene = milestone.scene, .drawing = true});
    Player child(salon, Manner::Careful);
    GlRenderer& renderer = *salon.glRenderer();

    Bitmap screen;
    salon.stepper = [&](Engine& engine) {
        engine.step();
        if (engine.capturePending()) {
            engine.draw();
            screen = renderer.read(nullptr);
        }
    };
    milestone.play(child);
    child.waitUntil(
        "a screenshot", [&] { return !screen.pixels.empty(); }, 5);
    renderer.finishSaving();
    salon.wait(0.1);

    ASSERT_EQ(game.ShoesPath, salon.dataPath("screenshot.png"));
    std::ostringstream file;
    file << std::ifstream(game.ShoesPath, std::ios::binary).rdbuf();
    const Bitmap saved = decodePng({"screenshot.png", std::make_shared<std::string>(file.str())});
    ASSERT_EQ(saved.width, 576);
    ASSERT_EQ(saved.height, 960);
    EXPECT_TRUE(saved.opaque);
    EXPECT_TRUE(std::ranges::equal(saved.pixels, screen.pixels, [](Pixel a, Pixel b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }));
    EXPECT_TRUE(milestone.looksRight(saved.pixels.front(), saved.pixels.back()));
}

INSTANTIATE_TEST_SUITE_P(BothLevels, Screenshot, testing::ValuesIn(kMilestones),
                         [](const auto& test) { return test.param.scene; });

} // namespace
} // namespace bw
