// The asset pack and the player's data as two folders on disk.
#pragma once

#include "engine/ports/files.h"

#include <filesystem>
#include <utility>

namespace bw {

/// A data folder held by a game, so that no other game saves over its progress: until this goes, or the process ends
/// however it ends.
class FolderHold {
public:
    /// Makes the folder if need be. Throws, saying so in a line, if another game holds it.
    explicit FolderHold(const std::filesystem::path& folder);
    FolderHold(FolderHold&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
    FolderHold& operator=(FolderHold&& other) noexcept;
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold();

    /// For the game that follows the one that this holds for: this very hold if the folder is the same, since a second
    /// hold of it would be refused, or else a new one. So the folder is never free between the two games, and a folder
    /// that another game holds is refused while this one keeps its own. Throws as a new hold does.
    FolderHold handOver(const std::filesystem::path& folder);

private:
    FolderHold() = default;
    /// Whether it holds the folder that this lock file is in.
    bool holds(int lockFile) const;

    int file_ = -1; ///< The lock file, open while the folder is held.
};

class DiskFiles : public Files {
public:
    /// The file in the data folder by which a game holds the folder, so that no other game saves over its progress.
    static constexpr const char* kLockName = ".lock";

    /// Makes the data folder if need be, and holds it until this goes. Throws, saying so in a line, if another game
    /// holds it.
    DiskFiles(std::filesystem::path pack, std::filesystem::path data)
        : DiskFiles(std::move(pack), data, FolderHold(data))
    {
    }
    /// With the folder already held.
    DiskFiles(std::filesystem::path pack, std::filesystem::path data, FolderHold hold)
        : pack_(std::move(pack)), data_(std::move(data)), hold_(std::move(hold))
    {
    }
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    /// For a game that is to follow this one on that folder, as `FolderHold::handOver` gives it.
    FolderHold handOver(const std::filesystem::path& data) { return hold_.handOver(data); }

    std::optional<std::string> readAsset(const std::string& name) override;
    DataRead readDataAtMost(const std::string& name, std::size_t limit) override;
    bool writeData(const std::string& name, const std::string& contents) override;
    std::optional<std::string> setDataAside(const std::string& name) override;
    std::string dataPath(const std::string& name) const override;

private:
    std::filesystem::path pack_;
    std::filesystem::path data_;
    FolderHold hold_;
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
