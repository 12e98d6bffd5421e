// What the Java test host cannot do by itself: stand in for a phone's drawing surface, and call the host from C++.
#include "android/jni_host.h"
#include "platform/window.h"

extern "C" JNIEXPORT void JNICALL Java_HostTest_openSurface(JNIEnv*, jclass, jint width, jint height)
{
    const bw::Size size{static_cast<float>(width), static_cast<float>(height)};
    [[maybe_unused]] static const auto* const kept = new bw::Window({.size = size, .offscreen = true});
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
