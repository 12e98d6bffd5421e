// The host app, reached through JNI. A missing class or method, a null answer and a thrown exception all count
// as an empty answer, with one line in the log.
#pragma once

#include "engine/ports/host.h"

#include <jni.h>

#include <set>

namespace bw {

/// Must be called on a thread that Java started, so that the app's classes can be found.
class JniHost final : public Host {
public:
    explicit JniHost(JavaVM& vm) : vm_(vm) {}

    TargetPlatform platform() const override { return TargetPlatform::Android; }
    std::string call(const HostMethod& method, const HostArguments& arguments) override;
    void openUrl(const std::string& url) override;
    void startAnalytics() override;
    void reportScreen(const std::string& name) override;

private:
    /// Clears a pending exception, and answers whether there was one.
    bool failed(JNIEnv& env, const HostMethod& method, const char* how);

    JavaVM& vm_;
    std::set<std::string> reported_;
};

/// Null gives empty text.
std::string toText(JNIEnv& env, jstring text);

} // namespace bw
