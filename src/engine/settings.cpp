#include "engine/settings.h"

#include "engine/clock.h"
#include "engine/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace bw {
namespace {

constexpr int kStepsBeforeSaving = kStepsPerSecond / 2;

template <class Value>
Value lookUp(const std::map<std::string, SettingValue>& values, const std::string& key)
{
    const auto found = values.find(key);
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? *value : Value{};
}

} // namespace

Settings::Settings(Files& files, Observer& observer) : files_(files), observer_(observer)
{
    load();
}

bool Settings::getBool(const std::string& key) const
{
    return lookUp<bool>(values_, key);
}

int Settings::getInt(const std::string& key) const
{
    return lookUp<int>(values_, key);
}

void Settings::set(const std::string& key, SettingValue value)
{
    values_[key] = value;
    unsaved_ = true;
    observer_.stored(key, value);
}

void Settings::flush()
{
    stepsUnsaved_ = 0;
    if (!unsaved_)
        return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_)
        std::visit([&](auto value) { json[entry.first] = value; }, entry.second);
    unsaved_ = !files_.writeData(kFileName, json.dump(2) + '\n');
    if (unsaved_ && !std::exchange(failureReported_, true))
        logProblem(fmt::format("cannot write {}; progress will not be kept", files_.dataPath(kFileName)));
}

void Settings::advance()
{
    if (unsaved_ && ++stepsUnsaved_ >= kStepsBeforeSaving)
        flush();
}

void Settings::load()
{
    const std::optional<std::string> text = files_.readData(kFileName);
    if (!text)
        return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        files_.setDataAside(kFileName);
        logProblem(fmt::format("{} is damaged; set aside, starting afresh", files_.dataPath(kFileName)));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_number_integer())
            values_[key] = value.get<int>();
    }
}

} // namespace bw
