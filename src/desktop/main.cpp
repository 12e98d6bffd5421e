// The desktop host: a window that stands for a phone held upright.
#include "app/app_delegate.h"
#include "app/scene_table.h"
#include "desktop/desktop_host.h"
#include "engine/text.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "platform/window_loop.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace bw {
namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME counts only if it is an absolute path; a relative or unset one falls back to HOME,
// and without HOME to the working directory. So /data gives /data/brambleway, while HOME=/home/me
// alone gives /home/me/.local/share/brambleway.
fs::path userDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The null test has to come first, as a path cannot be made from a null pointer.
    const bool usable = xdg && fs::path(xdg).is_absolute();
    return (usable ? fs::path(xdg) : fs::path(home ? home : ".") / ".local/share") / "brambleway";
}

// The initial values are the defaults of the command line: an option that is not given leaves its
// field as it is. An empty scene or size means that none was asked for.
struct Options {
    std::string scene;
    std::string assets = defaultPackFolder();
    std::string data = userDataFolder();
    std::uint32_t seed = std::random_device()();
    std::string size;
    bool listScenes = false;
    bool fullscreen = false;
    bool openLinks = false;
    bool verbose = false;
};

/// What a newcomer needs before the first click: the keys, how Escape differs between screens, and the buttons that
/// every level shows.
constexpr const char* kControls = R"(Controls:
  The mouse, or a touch screen, is the finger: click to tap, hold to drag.
  Escape is the back key, on the screens that take it: the home screen quits,
  a level of either chapter or a mini game asks whether to leave, and that
  question closes again. The splash and loading screens, the level lists and
  the salon levels (bath, hair, nails and the party) ignore it.
  Minimising the window pauses the game.
  In a level, the pink house leaves, the blue paw offers the other levels,
  and the green arrow goes on.)";

// Ties each option to a field of `options`, which parsing fills in later, so `options` must
// outlive the parse. The help texts quote the folders as they stand now, before parsing, and
// therefore show the defaults.
void describe(CLI::App& command, Options& options)
{
    command.add_option("--scene", options.scene, "Open this scene in place of the splash screen")->type_name("CLASS");
    command.add_flag("--list-scenes", options.listScenes, "List the scenes' class names");
    command
        .add_option("--assets", options.assets,
                    fmt::format("Play with another asset pack (by default {})", options.assets))
        ->type_name("DIR");
    command
        .add_option("--data", options.data,
                    fmt::format("Keep progress and screenshots here (by default {})", options.data))
        ->type_name("DIR");
    command.add_option("--seed", options.seed, "Seed the game's chance (by default a new seed each run)")
        ->type_name("N");
    // Kept as text and parsed in check(), so that a refusal can quote what was typed.
    command
        .add_option("--size", options.size,
                    "The window's size (by default the largest phone shape that fits the display)")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the display, in place of a window");
    command.add_flag("--open-links", options.openLinks,
                     "Let the channel button open a browser (by default it opens nothing)");
    command.add_flag("--verbose", options.verbose, "Log host calls and analytics to standard error");
    command.set_version_flag("--version", "Brambleway " BRAMBLEWAY_VERSION);
    command.footer(kControls);
}

/// The longest side that parseSize takes, which a refusal names.
constexpr int kLongestSide = 8192;

// Refuses bad options before play() opens anything. Each refusal is an exception whose message
// main() logs before it ends with a failure code.
void check(const Options& options)
{
    if (!options.scene.empty() && !findScene(options.scene))
        throw std::runtime_error(fmt::format("there is no scene called {}; see --list-scenes", options.scene));
    if (!options.size.empty() && !parseSize(options.size))
        throw std::runtime_error(fmt::format("--size wants WxH, each side from 1 to {}, such as 576x960, not {}",
                                             kLongestSide, options.size));
    if (!holdsAssetPack(options.assets))
        throw std::runtime_error(fmt::format("there is no asset pack in {}", options.assets));
}

// The order of the locals matters. The renderer takes its size from the window, and the engine is
// given the renderer, audio, files and host; as locals go in reverse order, the engine is
// destroyed before them and the renderer before the window.
void play(const Options& options)
{
    // Set first, so that lines logged while the rest is being set up reach standard error too.
    if (options.verbose)
        setLogSink([](LogLevel, std::string_view line) { fmt::print(stderr, "brambleway: {}\n", line); });

    // Before the window, so that a second game on the folder opens none.
    DiskFiles files(options.assets, options.data);
    // check() has let through only a missing size or one that parses.
    Window window({.title = AppDelegate::kTitle, .size = parseSize(options.size), .fullscreen = options.fullscreen});
    GlRenderer renderer({window.viewport().width, window.viewport().height});
    MixerAudio audio;
    DesktopHost host(options.openLinks);
    AppDelegate application(options.scene);

    Engine engine({renderer, audio, files, host}, options.seed);
    engine.launch(application);
    runInWindow(engine, window, renderer);
}

// Parses, then either lists the scenes or checks the options and plays. Errors, including those of
// a mistyped command line, pass through to main().
void run(int argc, char** argv)
{
    Options options;
    CLI::App command("A puppy-care game for small children.", "brambleway");
    describe(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports --help and --version by throwing a Success; exit() prints the text that
        // was asked for. Real parse errors are of other types and are not caught here.
        command.exit(helpOrVersion);
        return;
    }
    // Comes before check(), so the list can be had without an asset pack.
    if (options.listScenes) {
        for (const SceneEntry& entry : SceneTable())
            fmt::print("{}\n", entry.className);
        return;
    }
    check(options);
    play(options);
}

} // namespace
} // namespace bw

int main(int argc, char** argv)
{
    // Catching here makes sure that the stack unwinds, so the window and audio of play() are gone
    // before the error is logged.
    try {
        bw::run(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        bw::logProblem(error.what());
        return EXIT_FAILURE;
    }
}
