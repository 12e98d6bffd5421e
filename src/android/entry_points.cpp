// All that libbrambleway.so exports. The host calls the game's entry points on its drawing thread, with an
// OpenGL ES 2 context current; it may send the rewarded-video events from any thread.
#include "android/jni_host.h"
#include "app/app_delegate.h"
#include "bridge/pluvex.h"
#include "engine/text.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/pacer.h"

#include <random>

namespace bw {
namespace {

/// As Android's MotionEvent numbers them.
enum TouchAction { Down = 0, Up = 1, Move = 2, Cancel = 3, PointerDown = 5, PointerUp = 6 };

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
    bool drew = false; ///< By the latest frame.
};

/// Ended only by `stop`: when the process exits there is no context left to clean up in.
HostedGame* hosted = nullptr;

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

/// `scene` is null, or the class of a scene to open in place of the splash screen.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_start(JNIEnv* env, jclass, jstring pack, jstring data, jint width,
                                                            jint height, jstring scene)
{
    stopGame();
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    try {
        const Size frame{static_cast<float>(width), static_cast<float>(height)};
        hosted = new HostedGame(*vm, toText(*env, pack), toText(*env, data), frame, toText(*env, scene));
    } catch (const std::exception& error) {
        logProblem(error.what());
    }
    return hosted != nullptr;
}

/// Steps up to that time of a steady clock, and draws. Answers false once the game wants to end.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_frame(JNIEnv*, jclass, jlong nanoseconds)
{
    if (hosted)
        hosted->frame(Pacer::Clock::time_point(std::chrono::nanoseconds(nanoseconds)));
    return hosted && !hosted->engine.quitRequested();
}

/// In pixels from the top left.
JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_touch(JNIEnv*, jclass, jint action, jint finger, jfloat x, jfloat y)
{
    if (hosted)
        hosted->touch(action, finger, {x, y});
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_backKey(JNIEnv*, jclass)
{
    if (hosted)
        hosted->engine.input.backKey();
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_pause(JNIEnv*, jclass)
{
    if (hosted)
        hosted->engine.enterBackground();
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_resume(JNIEnv*, jclass)
{
    if (hosted) {
        hosted->engine.enterForeground();
        hosted->pacer.reset();
        hosted->renderer.redraw(); // The surface may be a new one.
    }
}

/// Whether the latest frame drew. A host that asks is taken to show only a frame that drew, and to keep showing the
/// picture before it otherwise: from then on, a frame that would draw that picture again draws nothing.
JNIEXPORT jboolean JNICALL Java_org_gamehost_cpp_Game_drew(JNIEnv*, jclass)
{
    if (!hosted)
        return JNI_FALSE;
    hosted->renderer.setSkippingUnchanged(true);
    return hosted->drew ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_stop(JNIEnv*, jclass)
{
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
