// The port to the app that the game runs in.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace bw {

/// A static method of one of the host's Java classes.
struct HostMethod {
    const char* classPath = "";
    const char* name = "";
    const char* signature = "()V";
};

using HostArgument = std::variant<int, std::string>;
using HostArguments = std::vector<HostArgument>;

enum class TargetPlatform { Android, IPhone, Other };

class Host {
public:
    virtual ~Host() = default;

    virtual TargetPlatform platform() const = 0;
    /// The method's answer; empty if it has none, or if the host lacks the method.
    virtual std::string call(const HostMethod& method, const HostArguments& arguments) = 0;
    virtual void openUrl(const std::string& url) = 0;

    virtual void startAnalytics() = 0;
    /// The name serves as both the screen name and the screen class.
    virtual void reportScreen(const std::string& name) = 0;
};

} // namespace bw
