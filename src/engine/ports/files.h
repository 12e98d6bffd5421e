// The port through which the engine reads the asset pack and keeps the player's data.
#pragma once

#include <optional>
#include <string>

namespace bw {

class Files {
public:
    virtual ~Files() = default;

    virtual std::optional<std::string> readAsset(const std::string& name) = 0;

    virtual std::optional<std::string> readData(const std::string& name) = 0;
    /// All or nothing: whenever the process dies, the file holds its old or its new contents.
    virtual bool writeData(const std::string& name, const std::string& contents) = 0;
    /// Moves a damaged file out of the way without destroying it.
    virtual void setDataAside(const std::string& name) = 0;
    virtual std::string dataPath(const std::string& name) const = 0;
};

} // namespace bw
