// Every scene is played to its end, carefully and clumsily.
#include "harness/playthrough.h"
#include "support/every_scene.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class Plays : public testing::TestWithParam<std::string> {
protected:
    static void play(Manner manner, std::uint32_t seed)
    {
        const std::string& scene = GetParam();
        {
            // The inner braces end the game and its player before the nodes are counted, so the
            // count shows only those that outlived their game.
            Harness game({.scene = scene, .seed = seed});
            Player child(game, manner);
            Playthrough::of(scene).play(child);
        }
        EXPECT_EQ(Node::liveCount(), 0);
    }
};

TEST_P(Plays, Carefully)
{
    play(Manner::Careful, 1);
}

TEST_P(Plays, Clumsily)
{
    play(Manner::Clumsy, 2);
}

// GoogleTest takes only letters, digits and underscores here, and no name twice.
INSTANTIATE_TEST_SUITE_P(EveryScene, Plays, testing::ValuesIn(sceneNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace bw
