#include "rest.h"

#include "apart.h"
#include "programs.h"

#include "app/app_delegate.h"
#include "app/scene_table.h"
#include "harness/recorder.h"
#include "harness/temporary_folder.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "state/game_state.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr Size kScreen{576, 960};

/// The processor time of a process and all its threads so far.
std::chrono::duration<double> cpuTimeOf(pid_t process)
{
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // Past the name in brackets, which may hold spaces, user and system time are the 12th and 13th fields.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field)
        fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return std::chrono::duration<double>(static_cast<double>(user + system) /
                                         static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// The share of one core that a program takes while left alone, after it has had `settle` to open.
double idleShare(const std::vector<std::string>& command, std::chrono::seconds settle, std::chrono::seconds span)
{
    std::fflush(stdout);
    const pid_t child = startProgram(command);
    std::this_thread::sleep_for(settle);
    const auto cpuBefore = cpuTimeOf(child);
    const auto wallBefore = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    const auto cpu = cpuTimeOf(child) - cpuBefore;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return cpu / wall;
}

void printIdle(bool onDisplay)
{
    if (!onDisplay) {
        fmt::print("No display: the processor at rest is measured only in a real window.\n");
        return;
    }
    using namespace std::chrono_literals;
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string size = fmt::format("{}x{}", kScreen.width, kScreen.height);
    const double plain = idleShare(
        {besideMe("brambleway-plain"), fmt::format("{}", kScreen.width), fmt::format("{}", kScreen.height)}, 2s, 6s);
    fmt::print("\nAt rest in a {} window, in % of a core ('x plain' is against a plain program presenting one\n"
               "picture at 60 Hz, measured in the same run):\n"
               "plain 60 Hz    {:>5.1f}\n",
               size, plain * 100);
    // Each once what opens it has played out: the level waits for its first touch, its hand pointing.
    const struct {
        const char* scene;
        std::chrono::seconds settling;
    } scenes[] = {{"MainScreen", 4s}, {"NewLevelScreen", 4s}, {"NailArt_View", 10s}};
    for (const auto& [scene, settling] : scenes) {
        const double share =
            idleShare({besideMe("brambleway"), "--scene", scene, "--size", size, "--seed", "1"}, settling, 6s);
        fmt::print("{:<14} {:>5.1f}  x plain {:.2f}\n", scene, share * 100, share / plain);
    }
}

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Opens every scene in turn in a window, with the level list between them, drawing and showing a few steps of each.
void printMemory(bool onDisplay)
{
    const TemporaryFolder data;
    Window window({.title = AppDelegate::kTitle, .size = kScreen, .offscreen = !onDisplay});
    GlRenderer renderer({window.viewport().width, window.viewport().height});
    MixerAudio audio;
    DiskFiles files(defaultPackFolder().string(), data.path().string());
    Recorder host;
    AppDelegate application("MainScreen");
    Engine engine({renderer, audio, files, host}, 1);
    engine.launch(application);

    constexpr int kStepsShown = 10;
    const std::span<const SceneEntry> scenes = SceneTable();
    std::map<int, double> residentAfter{{20, 0}, {200, 0}};
    for (int change = 1; change <= residentAfter.rbegin()->first; ++change) {
        // Between scenes the player is back on the level list, so that the same scene is open at every count.
        const std::size_t next = static_cast<std::size_t>(change / 2) % scenes.size();
        game.RSCENE_NO = 1;
        engine.scenes.replace(CreateScene(change % 2 == 0 ? "NewLevelScreen" : scenes[next].className));
        for (int step = 0; step < kStepsShown; ++step) {
            engine.step();
            renderer.setViewport(window.viewport());
            engine.draw();
            window.present();
        }
        if (residentAfter.contains(change))
            residentAfter[change] = residentMiB();
    }
    fmt::print("\nResident memory in a{} window, in MiB: after 20 scene changes {:.0f}, after 200 {:.0f} (x {:.2f})\n",
               onDisplay ? "" : "n off-screen", residentAfter[20], residentAfter[200],
               residentAfter[200] / residentAfter[20]);
}

} // namespace

void measureRest()
{
    const bool onDisplay = std::getenv("DISPLAY") != nullptr;
    printIdle(onDisplay);
    // In a process of its own, so that the memory is the scene changes' alone.
    runApart([onDisplay] { printMemory(onDisplay); });
}

} // namespace bw
