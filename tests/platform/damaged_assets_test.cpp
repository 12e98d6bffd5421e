#include "engine/particles.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"
#include "support/sandbox.h"

namespace bw {
namespace {

TEST(DamagedAssets, EachGivesOneLogLineAndAStandIn)
{
    struct Kind {
        std::string file;
        std::function<void(Layer&)> use;
    };
    const auto useSkeleton = [](Layer& layer) { layer.add<Skeleton>("KVD_120621_LoadChar")->loop("Random_2"); };
    const Kind kinds[] = {
        {"UI_Next.png", [](Layer& layer) { layer.add<Sprite>("UI_Next.png"); }},
        {"FullSComp.plist", [](Layer& layer) { layer.add<Particles>("FullSComp.plist"); }},
        {"KVD_120621_LoadChar.json", useSkeleton},
        {"KVD_120621_LoadChar.atlas", useSkeleton},
    };
    const std::function<std::string(std::string)> damages[] = {
        [](std::string whole) { return whole.substr(0, whole.size() / 2); },
        [](std::string whole) { return whole.replace(whole.size() / 3, 60, 60, '<'); },
        [](std::string) { return ""; },
    };

    const Window window({.size = Size{100, 100}, .offscreen = true});
    GlRenderer renderer({100, 100});
    for (const Kind& kind : kinds) {
        for (const auto& damage : damages) {
            Sandbox box(&renderer);
            box.files.overlay[kind.file] = damage(*box.files.readAsset(kind.file));
            kind.use(box.layer());
            kind.use(box.layer());
            box.steps(5);
            box.engine.draw();
            ASSERT_EQ(box.log.lines.size(), 1U) << kind.file;
            EXPECT_NE(box.log.lines[0].find(kind.file), std::string::npos) << box.log.lines[0];
        }
    }
}

TEST(DamagedAssets, AHugeTokenIsQuotedInShort)
{
    const std::string huge(2'000'000, '7');
    const std::pair<std::string, std::string> damaged[] = {
        {"KVD_120621_LoadChar.json", "{\"bones\": [" + huge + "]}"},
        {"KVD_120621_LoadChar.atlas", huge + ".png\n0\n"},
    };
    for (const auto& [file, contents] : damaged) {
        Sandbox box;
        box.files.overlay[file] = contents;
        box.layer().add<Skeleton>("KVD_120621_LoadChar")->loop("Random_2");
        box.steps(2);
        ASSERT_FALSE(box.log.lines.empty()) << file;
        for (const std::string& line : box.log.lines)
            EXPECT_LT(line.size(), 600U) << file;
        EXPECT_NE(box.log.lines[0].find(huge.substr(0, 40)), std::string::npos) << box.log.lines[0];
    }
}

TEST(DamagedAssets, AnAbsentOneGivesOneLogLineAndAStandInThatCanBeTapped)
{
    Sandbox box;
    const std::string absent[] = {"No such picture.png", "No such dog.atlas", "No such burst.plist",
                                  "No such bark.mp3"};
    for (int use = 0; use < 2; ++use) {
        const Sprite* picture = box.layer().add<Sprite>("No such picture.png");
        EXPECT_EQ(picture->size(), (Size{100, 100}));
        auto* dog = box.layer().add<Skeleton>("No such dog");
        dog->loop("Idle");
        dog->setSlotAlpha("eyes", 0.5);
        box.layer().add<Particles>("No such burst.plist");
        EXPECT_GT(box.engine.audio.play("No such bark.mp3"), kNoSound);
        box.steps(5);
    }
    ASSERT_EQ(box.log.lines.size(), std::size(absent));
    for (std::size_t line = 0; line < std::size(absent); ++line)
        EXPECT_NE(box.log.lines[line].find(absent[line]), std::string::npos) << box.log.lines[line];
}

TEST(DamagedAssets, NoNameLeadsOutsideThePack)
{
    Sandbox box;
    const std::string outside[] = {"../assets/UI_Next.png", "fonts/../../assets/UI_Next.png",
                                   defaultPackFolder() / "UI_Next.png"};
    for (const std::string& name : outside)
        EXPECT_FALSE(box.engine.assets.file(name).bytes) << name;
    EXPECT_TRUE(box.engine.assets.file("Tap Button.mp3").bytes);
}

} // namespace
} // namespace bw
