// What happens inside the engine without passing through another port. Tools listen; players have no need.
#pragma once

#include <string>
#include <variant>

namespace bw {

using SettingValue = std::variant<bool, int>;

class Observer {
public:
    virtual ~Observer() = default;

    virtual void missing(const std::string& /*name*/) {}
    virtual void particlesMade(const std::string& /*file*/) {}
    virtual void stored(const std::string& /*key*/, SettingValue /*value*/) {}
};

} // namespace bw
