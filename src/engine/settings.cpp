#include "engine/settings.h"

#include "engine/clock.h"
#include "engine/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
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

/// Past the string whose opening quote is at `at`.
std::size_t endOfString(std::string_view text, std::size_t at)
{
    for (++at; text[at] != '"'; ++at)
        at += text[at] == '\\' ? 1 : 0;
    return at + 1;
}

/// Past the JSON value that starts at `at`, in a text known to be well formed.
std::size_t endOfValue(std::string_view text, std::size_t at)
{
    if (text[at] == '"')
        return endOfString(text, at);
    if (text[at] != '[' && text[at] != '{')
        return text.find_first_of(",]} \t\r\n", at);
    for (int depth = 0;; ++at) {
        if (text[at] == '"')
            at = endOfString(text, at) - 1;
        else if (text[at] == '[' || text[at] == '{')
            ++depth;
        else if ((text[at] == ']' || text[at] == '}') && --depth == 0)
            return at + 1;
    }
}

/// The text of each member's value, as written, of the object that the text holds.
std::map<std::string, std::string_view> membersOf(std::string_view text)
{
    std::map<std::string, std::string_view> members;
    std::size_t at = text.find('{') + 1;
    while ((at = text.find_first_not_of(" \t\r\n,", at)) != std::string_view::npos && text[at] == '"') {
        const std::size_t keyEnd = endOfValue(text, at);
        const auto key = nlohmann::json::parse(text.substr(at, keyEnd - at)).get<std::string>();
        const std::size_t valueStart = text.find_first_not_of(" \t\r\n", text.find(':', keyEnd) + 1);
        at = endOfValue(text, valueStart);
        members[key] = text.substr(valueStart, at - valueStart);
    }
    return members;
}

bool fitsAnInt(const nlohmann::json& value)
{
    using Limits = std::numeric_limits<int>;
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

} // namespace

Settings::Settings(Files& files, Observer& observer) : files_(files), observer_(observer)
{
    load();
}

Settings::~Settings()
{
    if (unsaved_ && !keepFile_)
        logProblem(fmt::format("cannot write {}; the last changes are lost", files_.dataPath(kFileName)));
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
    unread_.erase(key);
    unsaved_ = true;
    observer_.stored(key, value);
}

void Settings::flush()
{
    stepsUnsaved_ = 0;
    if (!unsaved_ || keepFile_)
        return;
    unsaved_ = !files_.writeData(kFileName, text());
    // A failed write is tried again within a second, so it is told when it begins and when it ends.
    if (std::exchange(writeFailing_, unsaved_) == unsaved_)
        return;
    const std::string path = files_.dataPath(kFileName);
    logProblem(unsaved_ ? fmt::format("cannot write {}; progress is not saved until a write succeeds", path)
                        : fmt::format("wrote {} again; progress is saved", path));
}

void Settings::advance()
{
    if (unsaved_ && ++stepsUnsaved_ >= kStepsBeforeSaving)
        flush();
}

void Settings::load()
{
    const DataRead read = files_.readDataAtMost(kFileName, kLargestFile);
    switch (read.outcome) {
    case DataRead::Outcome::Absent:
        return;
    case DataRead::Outcome::Unreadable:
        keepFile_ = true;
        logProblem(fmt::format("cannot read {}: {}; it is left as it is, and this run's progress is not saved",
                               files_.dataPath(kFileName), read.reason));
        return;
    case DataRead::Outcome::TooLarge:
        setAside(fmt::format("longer than {} bytes", kLargestFile));
        return;
    case DataRead::Outcome::Read:
        if (!takeValues(read.contents))
            setAside("not a JSON object");
        return;
    }
}

bool Settings::takeValues(const std::string& text)
{
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    for (const auto& [key, written] : membersOf(text)) {
        const nlohmann::json& value = json.at(key);
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (fitsAnInt(value))
            values_[key] = value.get<int>();
        else
            unread_[key] = written;
    }
    return true;
}

void Settings::setAside(const std::string& why)
{
    const std::string path = files_.dataPath(kFileName);
    if (const auto aside = files_.setDataAside(kFileName)) {
        logProblem(fmt::format("{} is damaged ({}); set aside as {}, starting afresh", path, why, *aside));
        return;
    }
    keepFile_ = true;
    logProblem(fmt::format("{} is damaged ({}) and cannot be set aside; this run's progress is not saved", path, why));
}

/// Laid out as the JSON library lays out an object, with what the game does not read copied as it was.
std::string Settings::text() const
{
    std::map<std::string, std::string> members(unread_);
    for (const auto& [key, value] : values_)
        members[key] = std::visit([](auto held) { return nlohmann::json(held).dump(); }, value);
    if (members.empty())
        return "{}\n";
    std::string text = "{";
    for (const auto& [key, value] : members)
        text += fmt::format("{}\n  {}: {}", text.size() == 1 ? "" : ",", nlohmann::json(key).dump(), value);
    return text + "\n}\n";
}

} // namespace bw
