// The asset pack and the player's data as two folders on disk.
#pragma once

#include "engine/ports/files.h"

#include <filesystem>

namespace bw {

class DiskFiles : public Files {
public:
    /// The file in the data folder by which a game holds the folder, so that no other game saves over its progress.
    static constexpr const char* kLockName = ".lock";

    /// Makes the data folder if need be, and holds it until this goes, or the process ends however it ends. Throws,
    /// saying so in a line, if another game holds it.
    DiskFiles(std::filesystem::path pack, std::filesystem::path data);
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;
    ~DiskFiles() override;

    std::optional<std::string> readAsset(const std::string& name) override;
    DataRead readDataAtMost(const std::string& name, std::size_t limit) override;
    bool writeData(const std::string& name, const std::string& contents) override;
    std::optional<std::string> setDataAside(const std::string& name) override;
    std::string dataPath(const std::string& name) const override;

private:
    std::filesystem::path pack_;
    std::filesystem::path data_;
    int lock_ = -1; ///< Open while the folder is held.
};

/// Writes a new file beside it, with the old one's mode, and renames that over it, making the folder if need be.
/// The drafts of it that a writer killed half-way left go first. Whether the rename was made: a folder that cannot
/// be synced after it is told once in a run, apart.
bool writeAtomically(const std::filesystem::path& path, std::string_view contents);

/// The pack that the build puts beside the folder of the running program.
std::filesystem::path defaultPackFolder();

/// Whether the folder looks like an asset pack: every pack has the font that the labels use.
bool holdsAssetPack(const std::filesystem::path& folder);

} // namespace bw
