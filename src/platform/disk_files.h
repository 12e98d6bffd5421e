// The asset pack and the player's data as two folders on disk.
#pragma once

#include "engine/ports/files.h"

#include <filesystem>

namespace bw {

class DiskFiles : public Files {
public:
    /// The data folder is made when it is first written to. Drafts left in it by a killed writer are removed.
    DiskFiles(std::filesystem::path pack, std::filesystem::path data);

    std::optional<std::string> readAsset(const std::string& name) override;
    DataRead readDataAtMost(const std::string& name, std::size_t limit) override;
    bool writeData(const std::string& name, const std::string& contents) override;
    std::optional<std::string> setDataAside(const std::string& name) override;
    std::string dataPath(const std::string& name) const override;

private:
    std::filesystem::path pack_;
    std::filesystem::path data_;
};

/// Writes a new file beside it, renames that over it and syncs the folder, making the folder if need be.
bool writeAtomically(const std::filesystem::path& path, std::string_view contents);

/// The pack that the build puts beside the folder of the running program.
std::filesystem::path defaultPackFolder();

/// Whether the folder looks like an asset pack: every pack has the font that the labels use.
bool holdsAssetPack(const std::filesystem::path& folder);

} // namespace bw
