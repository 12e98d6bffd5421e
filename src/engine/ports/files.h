// The port through which the engine reads the asset pack and keeps the player's data.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace bw {

/// A data file's bytes, or why there are none. Only an absent file is no file: one that is there but cannot be
/// read may still hold the player's progress.
struct DataRead {
    enum class Outcome { Read, Absent, Unreadable, TooLarge };

    Outcome outcome = Outcome::Absent;
    std::string contents;
    std::string reason; ///< Of an unreadable file, in the system's words.

    /// The bytes, if the file was read whole.
    std::optional<std::string> whole() &&
    {
        return outcome == Outcome::Read ? std::optional(std::move(contents)) : std::nullopt;
    }
};

class Files {
public:
    virtual ~Files() = default;

    virtual std::optional<std::string> readAsset(const std::string& name) = 0;

    /// Reads no more than `limit` bytes: a longer file is too large, whatever it claims to hold.
    virtual DataRead readDataAtMost(const std::string& name, std::size_t limit) = 0;
    /// Nothing, if the file is absent or cannot be read whole.
    std::optional<std::string> readData(const std::string& name)
    {
        return readDataAtMost(name, std::numeric_limits<std::size_t>::max()).whole();
    }
    /// All or nothing: whenever the process dies, the file holds its old or its new contents.
    virtual bool writeData(const std::string& name, const std::string& contents) = 0;
    /// Moves a damaged file out of the way without destroying it, nor any file set aside before. Gives the name
    /// that it now has, or nothing if it could not be moved.
    virtual std::optional<std::string> setDataAside(const std::string& name) = 0;
    virtual std::string dataPath(const std::string& name) const = 0;
};

} // namespace bw
