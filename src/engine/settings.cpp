#include "engine/settings.h"

#include "engine/clock.h"
#include "engine/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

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

constexpr std::size_t kNowhere = std::string_view::npos;

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// Past the string whose opening quote is at `at`, or nowhere if the grammar ends it sooner. Its bytes need not be
/// UTF-8, nor need its escapes name whole characters: the JSON library refuses such a string, and it is kept as it is.
std::size_t pastString(std::string_view text, std::size_t at)
{
    while (++at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"')
            return at + 1;
        if (byte < 0x20)
            return kNowhere;
        if (byte != '\\')
            continue;
        const std::size_t length = text.substr(at + 1, 1) == "u" ? 5 : 1;
        const std::string_view escape = text.substr(at + 1, length);
        const bool whole =
            length == 1 ? escape.size() == 1 && std::string_view(R"("\/bfnrt)").find(escape) != kNowhere
                        : escape.size() == 5 && escape.find_first_not_of("0123456789abcdefABCDEF", 1) == kNowhere;
        if (!whole)
            return kNowhere;
        at += length;
    }
    return kNowhere;
}

/// Past the number that starts at `at`, or nowhere if the grammar has none there. It may lie beyond a double's reach.
std::size_t pastNumber(std::string_view text, std::size_t at)
{
    const auto take = [&](std::string_view among) {
        const bool taken = at < text.size() && text[at] != '\0' && among.find(text[at]) != kNowhere;
        at += taken ? 1 : 0;
        return taken;
    };
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at > first;
    };
    take("-");
    if (!take("0") && !digits())
        return kNowhere;
    if (take(".") && !digits())
        return kNowhere;
    if (take("eE") && (take("+-"), !digits()))
        return kNowhere;
    return at;
}

/// Whether the text is one JSON object by the grammar. Its strings and numbers are checked here and emptied, and the
/// JSON library checks the shape that is left.
bool isAnObject(std::string_view text)
{
    std::string shape;
    shape.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const bool string = text[at] == '"';
        if (!string && text[at] != '-' && !isDigit(text[at])) {
            shape += text[at++];
            continue;
        }
        if ((at = string ? pastString(text, at) : pastNumber(text, at)) == kNowhere)
            return false;
        shape += string ? R"("")" : "0";
    }
    const std::size_t first = shape.find_first_not_of(" \t\r\n");
    return first != kNowhere && shape[first] == '{' && nlohmann::json::accept(shape);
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

/// The name and the value of each member, as written, of the object that a well-formed text holds.
std::vector<std::pair<std::string_view, std::string_view>> membersOf(std::string_view text)
{
    std::vector<std::pair<std::string_view, std::string_view>> members;
    std::size_t at = text.find('{') + 1;
    while ((at = text.find_first_not_of(" \t\r\n,", at)) != kNowhere && text[at] == '"') {
        const std::size_t keyEnd = endOfValue(text, at);
        const std::size_t valueStart = text.find_first_not_of(" \t\r\n", text.find(':', keyEnd) + 1);
        const std::string_view key = text.substr(at, keyEnd - at);
        at = endOfValue(text, valueStart);
        members.emplace_back(key, text.substr(valueStart, at - valueStart));
    }
    return members;
}

/// A value as the game reads it: a bool, or a whole number that an int holds.
std::optional<SettingValue> readable(std::string_view value)
{
    if (value == "true" || value == "false")
        return value == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? std::optional<SettingValue>(number)
                                                                      : std::nullopt;
}

/// As JSON writes it.
std::string written(const std::string& key)
{
    return nlohmann::json(key).dump();
}

std::string written(SettingValue value)
{
    return std::visit([](auto held) { return nlohmann::json(held).dump(); }, value);
}

/// Laid out as the JSON library lays out an object, or else with no spaces.
std::string layOut(const std::map<std::string, std::string>& members, bool spaced)
{
    if (members.empty())
        return "{}\n";
    std::string text = "{";
    for (const auto& [key, value] : members)
        text.append(text.size() == 1 ? "" : ",")
            .append(spaced ? "\n  " : "")
            .append(key)
            .append(spaced ? ": " : ":")
            .append(value);
    return text + (spaced ? "\n}\n" : "}\n");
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
    unread_.erase(written(key));
    unsaved_ = true;
    observer_.stored(key, value);
}

void Settings::flush()
{
    stepsUnsaved_ = 0;
    if (!unsaved_ || keepFile_)
        return;
    unsaved_ = !files_.writeData(kFileName, fittedText());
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
    if (!isAnObject(text))
        return false;
    for (const auto& [name, value] : membersOf(text)) {
        const auto key = nlohmann::json::parse(name, nullptr, false);
        const auto read = key.is_string() ? readable(value) : std::nullopt;
        // Of a name given twice, the last counts, as in the JSON library.
        if (read) {
            values_[key.get<std::string>()] = *read;
            unread_.erase(key.dump());
        } else if (key.is_string()) {
            unread_[key.dump()] = value;
            values_.erase(key.get<std::string>());
        } else {
            unread_[std::string(name)] = value;
        }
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

std::map<std::string, std::string> Settings::members() const
{
    std::map<std::string, std::string> members(unread_);
    for (const auto& [key, value] : values_)
        members[written(key)] = written(value);
    return members;
}

/// Never longer than is read: a file spaced as the JSON library spaces it, or without spaces where that would be too
/// long. If even that would be, members are left out of the store until it fits: first those that the game does not
/// read, then the others, the longest first.
std::string Settings::fittedText()
{
    const auto all = members();
    if (std::string spaced = layOut(all, true); spaced.size() <= kLargestFile)
        return spaced;
    std::string compact = layOut(all, false);
    if (compact.size() <= kLargestFile)
        return compact;

    struct Member {
        bool read = false;
        std::size_t length = 0;
        std::string key; ///< As the store holds it.
    };
    std::vector<Member> candidates;
    for (const auto& [key, value] : unread_)
        candidates.push_back({false, key.size() + value.size(), key});
    for (const auto& [key, value] : values_)
        candidates.push_back({true, written(key).size() + written(value).size(), key});
    std::ranges::sort(candidates, [](const Member& a, const Member& b) {
        return std::tie(a.read, b.length) < std::tie(b.read, a.length);
    });
    std::size_t excess = compact.size() - kLargestFile;
    int leftOut = 0;
    for (auto member = candidates.begin(); member != candidates.end() && excess > 0; ++member, ++leftOut) {
        excess -= std::min(excess, member->length + std::string_view(":,").size());
        if (member->read)
            values_.erase(member->key);
        else
            unread_.erase(member->key);
    }
    logProblem(fmt::format("{} would be longer than the {} bytes that are read back, so it is saved without {} of the "
                           "members that it held",
                           files_.dataPath(kFileName), kLargestFile, leftOut));
    return layOut(members(), false);
}

} // namespace bw
