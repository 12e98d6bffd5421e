// What the Java test host cannot do by itself: make drawing contexts and surfaces as a phone's GL view does, on the
// thread that calls, read back what was drawn, and call the host from C++.
#include "android/jni_host.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void need(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "the test host cannot go on: %s (EGL error 0x%x)\n", what, eglGetError());
    std::abort();
}

EGLDisplay display()
{
    static const EGLDisplay kDisplay = [] {
        // Mesa draws without a display server on its surfaceless platform.
        EGLDisplay found = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        need(found != EGL_NO_DISPLAY && eglInitialize(found, nullptr, nullptr), "no EGL display");
        eglBindAPI(EGL_OPENGL_ES_API);
        return found;
    }();
    return kDisplay;
}

/// As the game asks for it.
EGLConfig config()
{
    static const EGLConfig kConfig = [] {
        const EGLint attributes[] = {EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_STENCIL_SIZE,
                                     8,
                                     EGL_SAMPLES,
                                     0,
                                     EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_NONE};
        EGLConfig found = nullptr;
        EGLint count = 0;
        need(eglChooseConfig(display(), attributes, &found, 1, &count) && count == 1, "no EGL config for the game");
        return found;
    }();
    return kConfig;
}

EGLSurface makeSurface(int width, int height)
{
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    return eglCreatePbufferSurface(display(), config(), size);
}

} // namespace

/// A new context with a new surface, current on this thread, as a view makes when its surface is created.
extern "C" JNIEXPORT void JNICALL Java_HostTest_openSurface(JNIEnv*, jclass, jint width, jint height)
{
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLContext context = eglCreateContext(display(), config(), EGL_NO_CONTEXT, version);
    const EGLSurface surface = makeSurface(width, height);
    need(context != EGL_NO_CONTEXT && surface != EGL_NO_SURFACE && eglMakeCurrent(display(), surface, surface, context),
         "cannot make a context current");
}

/// The context current on this thread and its surface are destroyed, as a view does when it pauses.
extern "C" JNIEXPORT void JNICALL Java_HostTest_loseSurface(JNIEnv*, jclass)
{
    const EGLContext context = eglGetCurrentContext();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display(), surface);
    eglDestroyContext(display(), context);
}

/// The same context on a surface of another size, as a view's is when the screen turns.
extern "C" JNIEXPORT void JNICALL Java_HostTest_resizeSurface(JNIEnv*, jclass, jint width, jint height)
{
    const EGLContext context = eglGetCurrentContext();
    const EGLSurface old = eglGetCurrentSurface(EGL_DRAW);
    const EGLSurface surface = makeSurface(width, height);
    need(surface != EGL_NO_SURFACE && eglMakeCurrent(display(), surface, surface, context), "cannot resize");
    eglDestroySurface(display(), old);
}

/// What the surface holds, as red, green, blue and alpha bytes, rows from the bottom.
extern "C" JNIEXPORT jbyteArray JNICALL Java_HostTest_readSurface(JNIEnv* env, jclass, jint width, jint height)
{
    std::string pixels(static_cast<std::size_t>(width) * height * 4, '\0');
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jbyteArray array = env->NewByteArray(static_cast<jsize>(pixels.size()));
    if (array)
        env->SetByteArrayRegion(array, 0, static_cast<jsize>(pixels.size()), reinterpret_cast<jbyte*>(pixels.data()));
    return array;
}

extern "C" JNIEXPORT jstring JNICALL Java_HostTest_callManyTimes(JNIEnv* env, jclass, jstring classPath, jstring method,
                                                                 jint times)
{
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    bw::JniHost host(*vm);
    const std::string path = bw::toText(*env, classPath);
    const std::string name = bw::toText(*env, method);
    std::string answer;
    for (int round = 0; round < times; ++round)
        answer = host.call({path.c_str(), name.c_str(), "(I)Ljava/lang/String;"}, {round});
    return env->NewStringUTF(answer.c_str());
}
