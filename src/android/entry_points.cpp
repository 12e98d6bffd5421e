// All that libbrambleway.so exports. The host starts, frames and stops the game on its drawing thread, with an
// OpenGL ES 2 context current. Touches, the back key, the lifecycle and the rewarded-video events may come from any
// thread. A call on the wrong thread, or from inside a host method that the game is calling, is turned away with a
// line in the log: going on would change the game under the call that is still running.
#include "android/jni_host.h"
#include "app/app_delegate.h"
#include "bridge/pluvex.h"
#include "engine/text.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/pacer.h"

#include <fmt/core.h>

#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

namespace bw {
namespace {

/// As Android's MotionEvent numbers them.
enum TouchAction { Down = 0, Up = 1, Move = 2, Cancel = 3, PointerDown = 5, PointerUp = 6 };

/// Far beyond any screen, and within what OpenGL ES draws.
constexpr int kLargestSide = 16384;

struct HostedGame {
    HostedGame(JavaVM& vm, const std::string& pack, const std::string& data, Size frame, std::string firstScene)
        : renderer(frame), files(pack, data), host(vm), application(std::move(firstScene)),
          engine({renderer, audio, files, host}, std::random_device()())
    {
        engine.launch(application);
    }

    void frame(Pacer::Clock::time_point now)
    {
        if (!pacer)
            pacer.emplace(now);
        for (int due = pacer->stepsDue(now); due > 0; --due)
            engine.step();
        drew = engine.draw();
    }

    void touch(int action, int finger, Vec2 pixel)
    {
        const Vec2 fraction = pixel / renderer.frameSize().extent();
        const Vec2 point = Vec2{fraction.x, 1 - fraction.y} * engine.visibleSize().extent();
        if (action == Down || action == PointerDown)
            engine.input.fingerDown(point, finger);
        else if (action == Up || action == PointerUp)
            engine.input.fingerUp(point, finger);
        else if (action == Move)
            engine.input.fingerMoved(point, finger);
        else if (action == Cancel)
            engine.input.cancelTouch();
    }

    GlRenderer renderer;
    MixerAudio audio;
    DiskFiles files;
    JniHost host;
    AppDelegate application;
    Engine engine;
    std::optional<Pacer> pacer;
    std::thread::id drawingThread = std::this_thread::get_id();
    bool drew = false; ///< By the latest frame.
};

/// Ended only by `stop`: when the process exits there is no context left to clean up in.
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
bool onDrawingThread(const char* entryPoint)
{
    if (!hosted || hosted->drawingThread == std::this_thread::get_id())
        return hosted != nullptr;
    logProblem(fmt::format("the host called {}() on another thread than the game's drawing thread; it is ignored",
                           entryPoint));
    return false;
}

bool running()
{
    return hosted && !hosted->engine.quitRequested();
}

/// Why the game cannot start with these, or nothing.
std::optional<std::string> unusable(const std::string& pack, const std::string& data, int width, int height)
{
    if (pack.empty() || !holdsAssetPack(pack))
        return fmt::format("there is no asset pack in \"{}\"", pack);
    // A relative folder would be the process's working folder, wherever that is.
    if (!std::filesystem::path(data).is_absolute())
        return fmt::format("the data folder \"{}\" is not a full path", data);
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        return fmt::format("a frame of {}x{} cannot be drawn", width, height);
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
    const std::string packFolder = toText(*env, pack);
    const std::string dataFolder = toText(*env, data);
    if (const auto why = unusable(packFolder, dataFolder, width, height)) {
        logProblem(fmt::format("the game cannot start: {}", *why));
        return JNI_FALSE;
    }
    const Entry entry("start");
    if (!entry || (hosted && !onDrawingThread("start")))
        return JNI_FALSE;
    stopGame();
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    try {
        const Size frame{static_cast<float>(width), static_cast<float>(height)};
        hosted = new HostedGame(*vm, packFolder, dataFolder, frame, toText(*env, scene));
    } catch (const std::exception& error) {
        logProblem(error.what());
    }
    return hosted != nullptr;
}

/// Steps up to that time of a steady clock, and draws. Answers false once the game wants to end.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_frame(JNIEnv*, jclass, jlong nanoseconds)
{
    const Entry entry("frame");
    if (entry && onDrawingThread("frame"))
        hosted->frame(Pacer::Clock::time_point(std::chrono::nanoseconds(nanoseconds)));
    return running();
}

/// In pixels from the top left.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_touch(JNIEnv*, jclass, jint action, jint finger, jfloat x, jfloat y)
{
    // Handed over to the game's next step, which runs on the drawing thread; dropped while no game runs.
    Engine::post([action, finger, x, y] { hosted->touch(action, finger, {x, y}); });
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_backKey(JNIEnv*, jclass)
{
    Engine::post([] { hosted->engine.input.backKey(); });
}

/// At once, whatever the thread: the host may draw no more frames until it resumes.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_pause(JNIEnv*, jclass)
{
    const Entry entry("pause");
    if (entry && hosted)
        hosted->engine.enterBackground();
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_resume(JNIEnv*, jclass)
{
    const Entry entry("resume");
    if (entry && hosted) {
        hosted->engine.enterForeground();
        hosted->pacer.reset();
        hosted->renderer.redraw(); // The surface may be a new one.
    }
}

/// Whether the latest frame drew. A host that asks is taken to show only a frame that drew, and to keep showing the
/// picture before it otherwise: from then on, a frame that would draw that picture again draws nothing.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_drew(JNIEnv*, jclass)
{
    const Entry entry("drew");
    if (!entry || !onDrawingThread("drew"))
        return JNI_FALSE;
    hosted->renderer.setSkippingUnchanged(true);
    return hosted->drew ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_stop(JNIEnv*, jclass)
{
    const Entry entry("stop");
    if (entry && onDrawingThread("stop"))
        stopGame();
}

JNIEXPORT void JNICALL Java_com_sdk_pluvex_PluvexRewardedAdmob_PluvexOnRewardADLoaded(JNIEnv*, jobject)
{
    Pluvex::postRewardEvent(RewardEvent::Loaded);
}

JNIEXPORT void JNICALL Java_com_sdk_pluvex_PluvexRewardedAdmob_PluvexOnRewardAdFailedToLoad(JNIEnv*, jobject)
{
    Pluvex::postRewardEvent(RewardEvent::FailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_pluvex_PluvexRewardedAdmob_PluvexOnUserEarnedReward(JNIEnv*, jobject)
{
    Pluvex::postRewardEvent(RewardEvent::Earned);
}

} // extern "C"
