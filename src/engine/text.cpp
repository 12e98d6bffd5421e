#include "engine/text.h"

#include <fmt/printf.h>

#include <mutex>

namespace bw {
namespace {

std::mutex logMutex;
LogSink logSink;

/// A line quotes what it read, and a hostile file can hold a name or a number of a hundred megabytes: a line is cut to
/// its start, at a character's boundary, and says how much more there was.
std::string excerpt(std::string_view line)
{
    constexpr std::size_t kLongest = 400;
    if (line.size() <= kLongest)
        return std::string(line);
    std::size_t end = kLongest;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}… ({} bytes more)", line.substr(0, end), line.size() - end);
}

void write(LogLevel level, std::string_view whole)
{
    const std::string line = excerpt(whole);
    const std::scoped_lock lock(logMutex);
    if (logSink)
        logSink(level, line);
    else if (level == LogLevel::Problem)
        fmt::print(stderr, "brambleway: {}\n", line);
}

} // namespace

std::string numbered(std::string_view pattern, int first, int second)
{
    return fmt::sprintf(pattern, first, second);
}

std::vector<std::string> numberedRange(std::string_view pattern, int first, int last)
{
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back(numbered(pattern, number));
    return names;
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, 4))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

void setLogSink(LogSink sink)
{
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

void logDetail(std::string_view line)
{
    write(LogLevel::Detail, line);
}

void logProblem(std::string_view line)
{
    write(LogLevel::Problem, line);
}

void logUnusable(std::string_view asset, std::string_view reason)
{
    logProblem(fmt::format("cannot use \"{}\": {}", asset, reason));
}

} // namespace bw
