// Measures each scene over its playthrough, drawing every step off screen and mixing its sound.
// Each scene gets a process of its own, so that its memory and its first uses are its own.
#include "apart.h"
#include "app/scene_table.h"
#include "first_picture.h"
#include "harness/playthrough.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "rest.h"
#include "state/game_state.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace bw {
namespace {

using Milliseconds = double;

Milliseconds timeOf(const Callback& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Milliseconds percentile(std::vector<Milliseconds> times, std::size_t rank)
{
    std::ranges::sort(times);
    return times.at((times.size() - 1) * rank / 100);
}

void drawFrame()
{
    engine().draw();
    GlRenderer::finish();
}

/// Mesa's count of the fragments that the frames between `start` and `stop` shaded, in screens. Only a desktop
/// context has the query.
class ShadingCounter {
public:
    ShadingCounter()
        : generate_(reinterpret_cast<Generate>(SDL_GL_GetProcAddress("glGenQueries"))),
          begin_(reinterpret_cast<Begin>(SDL_GL_GetProcAddress("glBeginQuery"))),
          end_(reinterpret_cast<End>(SDL_GL_GetProcAddress("glEndQuery"))),
          result_(reinterpret_cast<Result>(SDL_GL_GetProcAddress("glGetQueryObjectuiv")))
    {
        if (!generate_ || !begin_ || !end_ || !result_)
            throw std::runtime_error("this OpenGL cannot count fragments");
        generate_(1, &query_);
    }

    void start() { begin_(kFragmentShaderInvocations, query_); }

    double stop(Size screen)
    {
        end_(kFragmentShaderInvocations);
        GLuint fragments = 0;
        result_(query_, kQueryResult, &fragments);
        return fragments / (screen.width * screen.height);
    }

private:
    static constexpr GLenum kFragmentShaderInvocations = 0x82F4;
    static constexpr GLenum kQueryResult = 0x8866;
    using Generate = void (*)(GLsizei, GLuint*);
    using Begin = void (*)(GLenum, GLuint);
    using End = void (*)(GLenum);
    using Result = void (*)(GLuint, GLenum, GLuint*);

    Generate generate_;
    Begin begin_;
    End end_;
    Result result_;
    GLuint query_ = 0;
};

/// The yardstick: a frame of one screen-sized, blended image, such as a target (a picture of one colour all over, as
/// a dimmer is, would be left out).
Milliseconds plainFrame(Texture& image)
{
    Renderer& renderer = engine().renderer;
    const Size screen = engine().visibleSize();
    return timeOf([&] {
        renderer.beginScreen(screen);
        renderer.draw({.texture = &image, .area = Rect::of(screen)});
        renderer.end();
        GlRenderer::finish();
    });
}

/// A step and frame in play slow enough to watch for, by the scene's count of steps.
struct SlowFrame {
    int step = 0;
    Milliseconds stepTime = 0;
    Milliseconds frameTime = 0;
};
constexpr Milliseconds kSlowFrame = 20;

struct Measurements {
    std::vector<Milliseconds> steps;
    std::vector<Milliseconds> frames;
    std::vector<Milliseconds> plainFrames;
    std::vector<double> screensShaded;
    Milliseconds slowest = 0;
    std::vector<SlowFrame> slowFrames;
    int drawCalls = 0;
};

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

Measurements playThrough(Harness& run)
{
    Measurements measured;
    ShadingCounter shading;
    const TexturePtr yardstick = engine().renderer.makeTarget(engine().visibleSize());
    int stepNumber = 0;
    run.stepper = [&](Engine& engine) {
        ++stepNumber;
        const unsigned sceneBefore = engine.scenes.top()->id();
        const Milliseconds step = timeOf([&] { engine.step(); });
        shading.start();
        const Milliseconds frame = timeOf(drawFrame);
        const double screensShaded = shading.stop(engine.renderer.frameSize());
        if (engine.scenes.top()->id() != sceneBefore || engine.scenes.changing())
            return; // Opening a scene is measured by itself.
        measured.steps.push_back(step);
        measured.frames.push_back(frame);
        measured.screensShaded.push_back(screensShaded);
        measured.slowest = std::max(measured.slowest, step + frame);
        if (step + frame > kSlowFrame)
            measured.slowFrames.push_back({stepNumber, step, frame});
        measured.drawCalls = std::max(measured.drawCalls, run.glRenderer()->drawCalls());
        if (measured.frames.size() % 20 == 1)
            measured.plainFrames.push_back(plainFrame(*yardstick));
    };
    Player child(run, Manner::Careful);
    Playthrough::of(run.scene()).play(child);
    run.stepper = nullptr;
    return measured;
}

/// The slowest step and frame in play, against the median plain frame of the same run, so that runs under
/// different loads compare.
double slowestAgainstPlain(const Measurements& play)
{
    return play.slowest / percentile(play.plainFrames, 50);
}

/// From set-up to the first frame, with none of the scene's assets loaded.
Milliseconds timeToOpen(const std::string& scene)
{
    engine().scenes.replace(makeScene<Layer>("empty"));
    engine().step();
    game.RSCENE_NO = 1;
    return timeOf([&] {
        engine().scenes.replace(CreateScene(scene));
        engine().step();
        drawFrame();
    });
}

/// What the surface that a frame is drawn on does with it once it is shown.
enum class Surface {
    Kept,    ///< Keeps it, as an X11 window that copies from its back buffer does: only what changes is drawn.
    Swapped, ///< Swaps it away, as a phone's does: every frame is drawn whole.
};

void measure(const std::string& scene, Surface surface)
{
    std::optional<MixerAudio> speaker;
    std::optional<Harness> run;
    const Milliseconds launch = timeOf([&] {
        run.emplace(HarnessOptions{.scene = scene,
                                   .drawing = true,
                                   .decodingAhead = true,
                                   .countingShading = true,
                                   .speaker = &speaker.emplace()});
        // The harness's surface keeps its picture; drawing every frame whole is what a swapped one asks for.
        run->glRenderer()->setKeepingScreen(surface == Surface::Kept);
        drawFrame();
    });
    // In a run every scene but the splash comes after it, and the splash's frames have readied the GPU for what play
    // draws: here too, before play is measured.
    if (scene != "Acc_LoadingScreen")
        while (run->glRenderer()->preparingLeft() > 0)
            drawFrame();
    const Measurements play = playThrough(*run);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    const Milliseconds frame = percentile(play.frames, 99);
    fmt::print("{:<18}{:<9}{:>6.0f}{:>8.0f}{:>10.3f}{:>11.2f}{:>9.1f}{:>9.1f}{:>9.1f}{:>7}{:>8}{:>8.2f}{:>7.2f}\n",
               surface == Surface::Kept ? scene : "", surface == Surface::Kept ? "kept" : "swapped", launch,
               timeToOpen(scene), percentile(play.steps, 99), frame, frame / percentile(play.plainFrames, 50),
               play.slowest, slowestAgainstPlain(play), play.drawCalls, usage.ru_maxrss / 1024,
               mean(play.screensShaded), play.screensShaded.empty() ? 0 : std::ranges::max(play.screensShaded));
    for (const SlowFrame& slow : play.slowFrames)
        fmt::print("  over {:.0f} ms at step {}: step {:.1f} + frame {:.1f}\n", kSlowFrame, slow.step, slow.stepTime,
                   slow.frameTime);
}

/// On each kind of surface, in a process of its own.
bool measureApart(std::string_view scene)
{
    bool measured = true;
    for (const Surface surface : {Surface::Kept, Surface::Swapped})
        measured &= runApart([scene, surface] { measure(std::string(scene), surface); });
    return measured;
}

} // namespace
} // namespace bw

int main(int argc, char** argv)
{
    const std::string_view subject = argc > 1 ? argv[1] : "";
    if (!subject.empty() && subject != "rest" && subject != "launch" && !bw::findScene(subject)) {
        fmt::print(stderr, "there is no scene called {}; brambleway --list-scenes lists them\n", subject);
        return EXIT_FAILURE;
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (subject == "launch") {
        bw::measureFirstPicture();
        return EXIT_SUCCESS;
    }
    fmt::print(
        "Times are in ms, and memory is the peak in MiB. 'x plain' is against a frame of one screen-sized image.\n"
        "'shaded' is the screens' worth of pixels that a frame shades, on average and at most, as Mesa counts them.\n"
        "Under a scene's line, each step and frame in play that took over 20 ms, by the scene's count of steps.\n"
        "Each scene is measured on two surfaces: one that keeps its picture, as an X11 window that copies from its\n"
        "back buffer does, where a frame is drawn only where it changes; and one that is swapped, as a phone's is,\n"
        "where every frame is drawn whole.\n"
        "scene             surface  launch    open  step p99  frame p99  x plain  slowest  x plain  draws  memory  "
        "shaded   most\n");
    if (subject == "rest") {
        bw::measureRest();
        return EXIT_SUCCESS;
    }
    if (!subject.empty())
        return bw::measureApart(subject) ? EXIT_SUCCESS : EXIT_FAILURE;
    bool allMeasured = true;
    for (const bw::SceneEntry& entry : bw::SceneTable())
        allMeasured &= bw::measureApart(entry.className);
    bw::measureRest();
    bw::measureFirstPicture();
    return allMeasured ? EXIT_SUCCESS : EXIT_FAILURE;
}
