/*
 * Carries the game's calls to static methods of the host's Java classes and brings their answers
 * back as text. The path for them is `call`: it takes the calling thread's JNIEnv, opens a frame
 * for local references, looks up the class and method, converts the arguments, makes the call and
 * copies the answer out before the frame closes. `failed` stands after both lookups and after the
 * call, because JNI allows hardly any further call while an exception is pending.
 */
#include "android/jni_host.h"

#include "engine/text.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr const char* kActivity = "org/gamehost/cpp/AppActivity";
constexpr const char* kAnalytics = "org/gamehost/cpp/Analytics";

/// Releases every local reference made while it lives.
class LocalFrame {
public:
    // Asks for room for eight references. Without a frame they would pile up until the thread's
    // native method returned to Java.
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(8); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }

private:
    JNIEnv& env_;
};

// The strings made here are local references, so the caller must have a `LocalFrame` open and use
// the values before it closes.
std::vector<jvalue> toJava(JNIEnv& env, const HostArguments& arguments)
{
    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument))
            values.push_back({.l = env.NewStringUTF(text->c_str())});
        else
            values.push_back({.i = std::get<int>(argument)});
    }
    return values;
}

} // namespace

std::string toText(JNIEnv& env, jstring text)
{
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters)
        return {};
    std::string copy = characters;
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}

std::string JniHost::call(const HostMethod& method, const HostArguments& arguments)
{
    JNIEnv* env = nullptr;
    // GetEnv does not attach a thread: one that the VM does not know ends here with empty text and
    // no line in the log.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return {};
    const LocalFrame frame(*env);

    jclass owner = env->FindClass(method.classPath);
    if (failed(*env, method, "has no class"))
        return {};
    jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
    if (failed(*env, method, "is missing"))
        return {};

    const std::vector<jvalue> values = toJava(*env, arguments);
    jobject answer = nullptr;
    // The end of the signature alone picks the kind of call. Whatever is not void is taken for a
    // String, so a method that returns an int or a boolean must not be called through here.
    if (std::string_view(method.signature).ends_with('V'))
        env->CallStaticVoidMethodA(owner, id, values.data());
    else
        answer = env->CallStaticObjectMethodA(owner, id, values.data());
    return failed(*env, method, "threw an exception") ? "" : toText(*env, static_cast<jstring>(answer));
}

void JniHost::openUrl(const std::string& url)
{
    call({kActivity, "openUrl", "(Ljava/lang/String;)V"}, {url});
}

void JniHost::startAnalytics()
{
    call({kAnalytics, "start"}, {});
}

void JniHost::reportScreen(const std::string& name)
{
    call({kAnalytics, "setCurrentScreen", "(Ljava/lang/String;Ljava/lang/String;)V"}, {name, name});
}

bool JniHost::failed(JNIEnv& env, const HostMethod& method, const char* how)
{
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionClear();
    const std::string line = fmt::format("the host's {}.{} {}", method.classPath, method.name, how);
    // The set remembers whole lines, so a method that fails on every frame is logged once, while a
    // different failure of the same method still gets its own line.
    if (reported_.insert(line).second)
        logProblem(line);
    return true;
}

} // namespace bw
