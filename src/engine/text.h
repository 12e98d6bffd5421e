// Numbered names, numbers in file headers, and the log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// Fills a printf pattern: `numbered("Dog%d.png", 2)` is "Dog2.png".
std::string numbered(std::string_view pattern, int first, int second = 0);
/// The pattern filled with each number from `first` to `last`.
std::vector<std::string> numberedRange(std::string_view pattern, int first, int last);

/// The four bytes at the offset as a number, the highest first.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset);

enum class LogLevel { Detail, Problem };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Lines go to the sink, from any thread. Without one, problems go to standard error.
void setLogSink(LogSink sink);
void logDetail(std::string_view line);
void logProblem(std::string_view line);
void logUnusable(std::string_view asset, std::string_view reason);

} // namespace bw
