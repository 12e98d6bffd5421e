#include "engine/particles.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "harness/player.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"
#include "support/sandbox.h"

#include <algorithm>

namespace bw {
namespace {

TEST(DamagedAssets, EachGivesOneLogLineAndAStandIn)
{
    // `file` is what gets damaged, `use` what then needs it. The skeleton appears twice, because
    // its data and its atlas can each be broken alone.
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
    // Cut in half, overwritten with 60 characters of rubbish a third of the way in, and emptied.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string whole) { return whole.substr(0, whole.size() / 2); },
        [](std::string whole) { return whole.replace(whole.size() / 3, 60, 60, '<'); },
        [](std::string) { return ""; },
    };

    // The window comes before the renderer, as GL calls need a context. Both outlive all the
    // sandboxes, which draw through the one renderer.
    const Window window({.size = Size{100, 100}, .offscreen = true});
    GlRenderer renderer({100, 100});
    for (const Kind& kind : kinds) {
        for (const auto& damage : damages) {
            // A new sandbox for each pair of file and damage, so that neither log lines nor loaded
            // assets carry over.
            Sandbox box(&renderer);
            // The right side of an assignment is evaluated first, so the asset is read before the
            // overlay has an entry of that name.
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
    // Both files below carry two million digits in one token. Each log line must stay under 600
    // characters, yet the first has to keep at least 40 of the digits, so that the token can be
    // recognised.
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
    // In the order of use below, because the log lines are compared by position. For the skeleton
    // it is the atlas that is reported.
    const std::string absent[] = {"No such picture.png", "No such dog.atlas", "No such burst.plist",
                                  "No such bark.mp3"};
    // Everything is used twice, and four lines in all show that each absence is reported once.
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

TEST(DamagedAssets, AMissingPictureOfOurPackStandsInAtItsSizeAndCanBeSeenAndTapped)
{
    constexpr std::string_view kPlay = "KVD_120621_MSPlayBtn.png";
    const TemporaryFolder pack;
    // A pack of links to every entry but one, so the picture is truly absent while the real pack
    // stays untouched.
    for (const auto& entry : std::filesystem::directory_iterator(defaultPackFolder()))
        if (entry.path().filename() != kPlay)
            std::filesystem::create_symlink(entry.path(), pack.path() / entry.path().filename());

    const ProblemLog log;
    Harness run({.scene = "MainScreen", .drawing = true, .assets = pack.path()});
    Player child(run, Manner::Careful);
    run.wait(1.2);
    const Sprite* play = run.sprites(kPlay).at(0);
    // Not the 100 by 100 of an unknown name: the size is known although the picture is gone.
    EXPECT_EQ(play->size(), (Size{180, 180}));

    // Where the stand-in's magenta lies on the screen, in world space.
    engine().draw();
    const Bitmap screen = run.glRenderer()->read(nullptr);
    const Vec2 unitsPerPixel = engine().visibleSize().extent() / Vec2(screen.width, screen.height);
    // The bounds start crossed, and each magenta pixel pulls them apart. If none is found they
    // stay crossed and the checks below fail.
    Vec2 low = engine().visibleSize().extent();
    Vec2 high{0, 0};
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const Pixel pixel = screen.pixels[static_cast<std::size_t>(y) * screen.width + x];
            // Loose limits, so that slightly blended pixels count too. White cells fail on green,
            // but the chequer has magenta along all four edges, so the bounds still span the whole
            // picture.
            if (pixel.red > 200 && pixel.green < 60 && pixel.blue > 200) {
                // The rows read start at the top, while world y goes up. In a screen 100 pixels
                // high, the middle of row 0 is at 99.5.
                const Vec2 middle = Vec2(x, screen.height - y) + Vec2(0.5, -0.5);
                low = glm::min(low, middle * unitsPerPixel);
                high = glm::max(high, middle * unitsPerPixel);
            }
        }
    }
    const Rect expected = hull(play->toWorld(), play->localBox());
    const float pixel = std::max(unitsPerPixel.x, unitsPerPixel.y);
    EXPECT_TRUE(isNear(low, expected.low(), 2 * pixel));
    EXPECT_TRUE(isNear(high, expected.high(), 2 * pixel));

    run.tap(child.middleOf(play));
    child.waitForScene("NewLevelScreen");
    // Counted after the change of scene, so the whole way there may add nothing to the one line
    // about the picture.
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_NE(log.lines[0].find(kPlay), std::string::npos) << log.lines[0];
}

TEST(DamagedAssets, AStandInTakesItsSizeFromTheListOfSizesWhereThatHoldsOne)
{
    struct Case {
        std::string list;
        Size standIn;
        bool listReported;
    };
    // A size that is zero, negative or too large for a float, as 1e40 is, is passed over silently
    // for 100 by 100. A list that cannot be parsed or has the wrong shape is reported as well.
    const Case cases[] = {
        {R"({"UI_Next.png": [30, 20]})", {30, 20}, false},
        {R"({"UI_Next.png": [0, 20]})", {100, 100}, false},
        {R"({"UI_Next.png": [-5, 1e40]})", {100, 100}, false},
        {R"({"UI_Next.png": [30)", {100, 100}, true},
        {R"({"UI_Next.png": 30})", {100, 100}, true},
        {R"({"UI_Next.png": ["wide", 20]})", {100, 100}, true},
        {"[1, 2]", {100, 100}, true},
    };
    for (const auto& [list, standIn, listReported] : cases) {
        Sandbox box;
        box.files.overlay["picture_sizes.json"] = list;
        box.files.overlay["UI_Next.png"] = "";
        EXPECT_EQ(box.layer().add<Sprite>("UI_Next.png")->size(), standIn) << list;
        // One line is for the emptied picture itself, the second for the list.
        EXPECT_EQ(box.log.lines.size(), listReported ? 2U : 1U) << list;
    }
}

TEST(DamagedAssets, NoNameLeadsOutsideThePack)
{
    Sandbox box;
    // Three ways to leave the pack: up at once, up from within a folder, and an absolute path. The
    // last names a picture that the pack does hold, so it is the form of the name that is refused.
    const std::string outside[] = {"../assets/UI_Next.png", "fonts/../../assets/UI_Next.png",
                                   defaultPackFolder() / "UI_Next.png"};
    for (const std::string& name : outside)
        EXPECT_FALSE(box.engine.assets.file(name).bytes) << name;
    // A plain name still gives its bytes, so the refusals above do not come from a pack that
    // cannot be read.
    EXPECT_TRUE(box.engine.assets.file("Tap Button.mp3").bytes);
}

} // namespace
} // namespace bw
