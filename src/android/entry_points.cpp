// All that libbrambleway.so exports. The host starts, frames, resizes and stops the game on a thread with an OpenGL
// ES 2 context current; touches, the back key, the lifecycle and the rewarded-video events may come from any thread.
// The game follows the context: a drawing call in another context than before, on whatever thread, is a new surface,
// and the game makes its GL objects again there and goes on. A call from inside a host method that the game is calling
// is turned away with a line in the log: going on would change the game under the call that is still running. No
// exception leaves an entry point.
#include "android/jni_host.h"
#include "app/app_delegate.h"
#include "app/scene_table.h"
#include "bridge/pluvex.h"
#include "engine/text.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/pacer.h"
#include "platform/screen_fit.h"

#include <EGL/egl.h>
#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <utility>

namespace bw {
namespace {

/// As Android's MotionEvent numbers them.
enum TouchAction { Down = 0, Up = 1, Move = 2, Cancel = 3, PointerDown = 5, PointerUp = 6 };

/// Far beyond any screen, and within what OpenGL ES draws.
constexpr int kLargestSide = 16384;

/// Runs an entry point's body. Whatever it throws ends here, with a line in the log, and the host gets `otherwise`.
template <class Answer, class Body>
Answer guarded(const char* entryPoint, Answer otherwise, Body body) noexcept
{
    try {
        return body();
    } catch (const std::exception& error) {
        try {
            logProblem(fmt::format("{}() failed: {}", entryPoint, error.what()));
        } catch (...) { // Out of memory even for the line.
        }
    } catch (...) {
        try {
            logProblem(fmt::format("{}() failed", entryPoint));
        } catch (...) {
        }
    }
    return otherwise;
}

template <class Body>
void guarded(const char* entryPoint, Body body) noexcept
{
    guarded(entryPoint, 0, [&] {
        body();
        return 0;
    });
}

/// Touches and back keys from the host's threads, on their way to the game's next step. They are taken only while a
/// step can take them, and however fast a host sends them they cannot pile up: between two steps a finger's moves
/// are folded into its latest, and past a bound the rest are dropped. A host thread that sends them in a tight loop
/// then no longer takes the lock that the step waits for.
class InputQueue {
public:
    /// A touch, or the back key.
    struct Event {
        int action = Cancel;
        int finger = 0;
        Vec2 pixel{};
        bool back = false;
    };

    /// Closed, it drops all that it holds and all that comes.
    void setOpen(bool open)
    {
        const std::scoped_lock lock(mutex_);
        open_ = open;
        if (!open) {
            events_.clear();
            full_ = false;
        }
    }

    void put(const Event& event)
    {
        if (!open_.load(std::memory_order_relaxed))
            return;
        // Read alone, the line that holds these stays in both threads' caches.
        if (full_.load(std::memory_order_relaxed)) {
            if (!overflowed_.load(std::memory_order_relaxed))
                overflowed_.store(true, std::memory_order_relaxed);
            return;
        }
        const std::scoped_lock lock(mutex_);
        if (!open_)
            return;
        if (!event.back && event.action == Move) {
            const auto last = std::find_if(events_.rbegin(), events_.rend(), [&](const Event& earlier) {
                return !earlier.back && earlier.finger == event.finger;
            });
            if (last != events_.rend() && last->action == Move) {
                last->pixel = event.pixel;
                return;
            }
        }
        if (events_.size() < kMostAStep)
            events_.push_back(event);
        else
            overflowed_.store(true, std::memory_order_relaxed);
        full_ = events_.size() >= kMostAStep;
    }

    /// Into `events`, whose room it keeps, so that a step allocates nothing. On the drawing thread.
    void take(std::vector<Event>& events)
    {
        events.clear();
        {
            const std::scoped_lock lock(mutex_);
            std::swap(events, events_);
            full_ = false;
        }
        if (overflowed_.exchange(false, std::memory_order_relaxed)) {
            stepsWithRoom_ = 0;
            if (!std::exchange(dropping_, true))
                logProblem(fmt::format("the host sends more than {} touches a step; the rest are dropped", kMostAStep));
        } else if (open_ && ++stepsWithRoom_ >= kStepsToCalm) {
            dropping_ = false;
        }
    }

private:
    /// Far more than a child's fingers make, and few enough that a step takes them at once.
    static constexpr std::size_t kMostAStep = 128;
    /// A flood that ebbs for less than five seconds goes on, and is told of once.
    static constexpr int kStepsToCalm = 5 * kStepsPerSecond;

    std::mutex mutex_;
    std::vector<Event> events_;
    std::atomic<bool> open_ = false;
    std::atomic<bool> full_ = false;
    std::atomic<bool> overflowed_ = false; ///< Since the last step took them.
    // The drawing thread's own.
    bool dropping_ = false;
    int stepsWithRoom_ = 0; ///< That took all that was sent to them, since some were dropped.
} input;

/// The drawing context now current on this thread, or none.
EGLContext currentContext()
{
    return eglGetCurrentContext();
}

/// Whether the caller has a context to draw in; if not, it is told so in the log.
bool hasContext(const char* entryPoint)
{
    if (currentContext() != EGL_NO_CONTEXT)
        return true;
    logProblem(fmt::format("the host called {}() with no OpenGL ES context current; it is ignored", entryPoint));
    return false;
}

/// A buffer under a name of the game's own choosing, in the context where its GL objects live: a new context may come
/// at the address of a destroyed one, and it lacks the mark. An OpenGL ES context takes a name that it did not give.
constexpr GLuint kMark = 0x62776d6b;

void mark()
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kMark);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

struct HostedGame {
    HostedGame(JavaVM& vm, std::unique_ptr<GlRenderer> madeRenderer, const std::string& pack, const std::string& data,
               FolderHold hold, std::string firstScene)
        : renderer(std::move(madeRenderer)), files(pack, data, std::move(hold)), host(vm),
          application(std::move(firstScene)), engine({*renderer, audio, files, host}, std::random_device()()),
          shape(renderer->frameSize().extent()), surface(shape), screen(Rect::of(renderer->frameSize())),
          context(currentContext())
    {
        mark();
        engine.launch(application);
        takeInputIfStepsCan();
    }
    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;
    ~HostedGame()
    {
        input.setOpen(false);
        if (currentContext() == context)
            glDeleteBuffers(1, &kMark);
    }

    /// Whether the caller may draw: not without a context, and in another than before only once the game has made its
    /// GL objects again there.
    bool adoptContext(const char* entryPoint)
    {
        if (!hasContext(entryPoint))
            return false;
        const EGLContext current = currentContext();
        if (current != context || glIsBuffer(kMark) != GL_TRUE) {
            renderer->reviveContext();
            keptTargets = false;
            context = current;
            mark();
        }
        return true;
    }

    /// Whether the calling thread draws in the context where the game's GL objects live.
    bool inOwnContext() const { return context != EGL_NO_CONTEXT && currentContext() == context && glIsBuffer(kMark); }

    void frame(Pacer::Clock::time_point now)
    {
        // The context lived on through the pause: what was read back for a new one is of no more use.
        if (keptTargets && !engine.inBackground()) {
            renderer->dropKeptTargets();
            keptTargets = false;
        }
        if (!pacer)
            pacer.emplace(now);
        for (int due = pacer->stepsDue(now); due > 0; --due) {
            input.take(taken);
            for (const InputQueue::Event& event : taken)
                deliver(event);
            engine.step();
        }
        takeInputIfStepsCan();
        drew = engine.draw();
    }

    void resize(Vec2 pixels)
    {
        surface = pixels;
        screen = fitScreen(surface, shape);
        renderer->setViewport(screen);
        renderer->redraw();
    }

    void deliver(const InputQueue::Event& event)
    {
        if (event.back)
            return engine.input.backKey();
        const Vec2 fraction =
            (Vec2{event.pixel.x, surface.y - event.pixel.y} - screen.low()) / (screen.high() - screen.low());
        const Vec2 point = fraction * engine.visibleSize().extent();
        if (event.action == Down || event.action == PointerDown)
            engine.input.fingerDown(point, event.finger);
        else if (event.action == Up || event.action == PointerUp)
            engine.input.fingerUp(point, event.finger);
        else if (event.action == Move)
            engine.input.fingerMoved(point, event.finger);
        else if (event.action == Cancel)
            engine.input.cancelTouch();
    }

    void takeInputIfStepsCan() { input.setOpen(!engine.inBackground() && !engine.quitRequested()); }

    std::unique_ptr<GlRenderer> renderer;
    MixerAudio audio;
    DiskFiles files;
    JniHost host;
    AppDelegate application;
    Engine engine;
    std::optional<Pacer> pacer;
    std::vector<InputQueue::Event> taken; ///< By the latest step.
    Vec2 shape;                           ///< Of the screen, as the game started: kept on a surface of another shape.
    Vec2 surface;                         ///< In pixels.
    Rect screen; ///< The part of the surface that the game draws in, in pixels from its lower left.
    EGLContext context = EGL_NO_CONTEXT; ///< Where the game's GL objects live.
    bool drew = false;                   ///< By the latest frame.
    bool keptTargets = false;            ///< Read back as the game paused, for a new context.
};

/// Ended only by `stop`, or by a start that replaces it: when the process exits there is no context to clean up in.
HostedGame* hosted = nullptr;

/// Lets one entry point at a time into the game.
std::mutex gate;
/// Whether this thread is inside the game, and so any call into it comes from a host method that the game called.
thread_local bool insideTheGame = false;

/// Holds the gate while it lives, unless the call comes from inside the game.
class Entry {
public:
    explicit Entry(const char* entryPoint) : reentered_(insideTheGame)
    {
        if (reentered_) {
            logProblem(
                fmt::format("the host called {}() from inside the game's call to it; it is ignored", entryPoint));
            return;
        }
        lock_ = std::unique_lock(gate);
        insideTheGame = true;
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry()
    {
        if (!reentered_)
            insideTheGame = false;
    }

    /// Whether the call may go on.
    explicit operator bool() const { return !reentered_; }

private:
    std::unique_lock<std::mutex> lock_;
    bool reentered_ = false;
};

/// Whether there is a game, and the caller may draw it. Inside the gate.
bool drawable(const char* entryPoint)
{
    return hosted && hosted->adoptContext(entryPoint);
}

bool running()
{
    return hosted && !hosted->engine.quitRequested();
}

/// Why the game cannot start with these, or nothing.
std::optional<std::string> unusable(const std::string& pack, const std::string& data, int width, int height,
                                    const std::string& scene)
{
    if (pack.empty() || !holdsAssetPack(pack))
        return fmt::format("there is no asset pack in \"{}\"", pack);
    // A relative folder would be the process's working folder, wherever that is.
    if (!std::filesystem::path(data).is_absolute())
        return fmt::format("the data folder \"{}\" is not a full path", data);
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        return fmt::format("a frame of {}x{} cannot be drawn", width, height);
    if (!scene.empty() && !findScene(scene))
        return fmt::format("there is no scene called {}", scene);
    return std::nullopt;
}

void stopGame()
{
    delete hosted;
    hosted = nullptr;
}

} // namespace
} // namespace bw

using namespace bw;

extern "C" {

/// The bits of red, green, blue, alpha, depth and stencil, and the samples, that the context must have.
JNIEXPORT jintArray JNICALL Java_org_gamehost_cpp_Game_contextAttributes(JNIEnv* env, jclass)
{
    constexpr std::array<jint, 7> kAttributes{8, 8, 8, 8, 24, 8, 0};
    jintArray array = env->NewIntArray(kAttributes.size());
    if (array)
        env->SetIntArrayRegion(array, 0, kAttributes.size(), kAttributes.data());
    return array;
}

/// `scene` is null, or the class of a scene to open in place of the splash screen. Answers false, and leaves the
/// running game as it was, for what cannot make a game.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_start(JNIEnv* env, jclass, jstring pack, jstring data, jint width,
                                                            jint height, jstring scene)
{
    return guarded("start", JNI_FALSE, [&] {
        const std::string packFolder = toText(*env, pack);
        const std::string dataFolder = toText(*env, data);
        const std::string firstScene = toText(*env, scene);
        if (const auto why = unusable(packFolder, dataFolder, width, height, firstScene)) {
            logProblem(fmt::format("the game cannot start: {}", *why));
            return JNI_FALSE;
        }
        const Entry entry("start");
        if (!entry || (hosted ? !drawable("start") : !hasContext("start")))
            return JNI_FALSE;
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        // Made before the running game ends, since they are what may refuse: the context, and the data folder, which
        // another game may hold. The running game's own hold of it goes on to the new one, last.
        auto renderer = std::make_unique<GlRenderer>(Size{static_cast<float>(width), static_cast<float>(height)});
        FolderHold hold = hosted ? hosted->files.handOver(dataFolder) : FolderHold(dataFolder);
        stopGame();
        hosted = new HostedGame(*vm, std::move(renderer), packFolder, dataFolder, std::move(hold), firstScene);
        return JNI_TRUE;
    });
}

/// Steps up to that time of a steady clock, and draws. Answers false once the game wants to end.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_frame(JNIEnv*, jclass, jlong nanoseconds)
{
    return guarded("frame", JNI_FALSE, [&] {
        const Entry entry("frame");
        if (entry && drawable("frame"))
            hosted->frame(Pacer::Clock::time_point(std::chrono::nanoseconds(nanoseconds)));
        return running() ? JNI_TRUE : JNI_FALSE;
    });
}

/// The surface's new size in pixels, after the host's view has changed it.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_resize(JNIEnv*, jclass, jint width, jint height)
{
    guarded("resize", [&] {
        if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
            logProblem(fmt::format("the host called resize() with a surface of {}x{}; it is ignored", width, height));
            return;
        }
        const Entry entry("resize");
        if (entry && drawable("resize"))
            hosted->resize({static_cast<float>(width), static_cast<float>(height)});
    });
}

/// In pixels from the surface's top left.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_touch(JNIEnv*, jclass, jint action, jint finger, jfloat x, jfloat y)
{
    guarded("touch", [&] { input.put({.action = action, .finger = finger, .pixel = {x, y}}); });
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_backKey(JNIEnv*, jclass)
{
    guarded("backKey", [] { input.put({.back = true}); });
}

/// At once, whatever the thread: the host may draw no more frames until it resumes. On a thread that draws the game, it
/// also reads back what only the GPU holds, should the context be lost before the game resumes.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_pause(JNIEnv*, jclass)
{
    guarded("pause", [] {
        const Entry entry("pause");
        if (!entry || !hosted)
            return;
        input.setOpen(false);
        hosted->engine.enterBackground();
        if (hosted->inOwnContext()) {
            hosted->renderer->keepTargets();
            hosted->keptTargets = true;
        }
    });
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_resume(JNIEnv*, jclass)
{
    guarded("resume", [] {
        const Entry entry("resume");
        if (!entry || !hosted)
            return;
        hosted->engine.enterForeground();
        hosted->takeInputIfStepsCan();
        hosted->pacer.reset();
        hosted->renderer->redraw(); // The surface may be a new one.
    });
}

/// Whether the latest frame drew. A host that asks is taken to show only a frame that drew, and to keep showing the
/// picture before it otherwise: from then on, a frame that would draw that picture again draws nothing.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_drew(JNIEnv*, jclass)
{
    return guarded("drew", JNI_FALSE, [] {
        const Entry entry("drew");
        if (!entry || !drawable("drew"))
            return JNI_FALSE;
        hosted->renderer->setSkippingUnchanged(true);
        return hosted->drew ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_stop(JNIEnv*, jclass)
{
    guarded("stop", [] {
        const Entry entry("stop");
        if (entry && drawable("stop"))
            stopGame();
    });
}

JNIEXPORT void JNICALL Java_com_sdk_pluvex_PluvexRewardedAdmob_PluvexOnRewardADLoaded(JNIEnv*, jobject)
{
    guarded("PluvexOnRewardADLoaded", [] { Pluvex::postRewardEvent(RewardEvent::Loaded); });
}

JNIEXPORT void JNICALL Java_com_sdk_pluvex_PluvexRewardedAdmob_PluvexOnRewardAdFailedToLoad(JNIEnv*, jobject)
{
    guarded("PluvexOnRewardAdFailedToLoad", [] { Pluvex::postRewardEvent(RewardEvent::FailedToLoad); });
}

JNIEXPORT void JNICALL Java_com_sdk_pluvex_PluvexRewardedAdmob_PluvexOnUserEarnedReward(JNIEnv*, jobject)
{
    guarded("PluvexOnUserEarnedReward", [] { Pluvex::postRewardEvent(RewardEvent::Earned); });
}

} // extern "C"
