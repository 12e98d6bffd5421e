#include "platform/disk_files.h"

#include "engine/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <limits>
#include <random>

namespace bw {
namespace {

namespace fs = std::filesystem;

DataRead unreadable(int error)
{
    return {DataRead::Outcome::Unreadable, {}, std::generic_category().message(error)};
}

/// Counts what it reads rather than trusting the size the file claims, which may change meanwhile.
DataRead readOpened(int file, std::size_t limit)
{
    struct stat about {};
    if (::fstat(file, &about) != 0)
        return unreadable(errno);
    if (!S_ISREG(about.st_mode))
        return {DataRead::Outcome::Unreadable, {}, "not a regular file"};
    if (static_cast<std::uintmax_t>(about.st_size) > limit)
        return {DataRead::Outcome::TooLarge};
    DataRead read{DataRead::Outcome::Read};
    read.contents.reserve(static_cast<std::size_t>(about.st_size));
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = ::read(file, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return unreadable(errno);
        if (count == 0)
            return read;
        if (static_cast<std::size_t>(count) > limit - read.contents.size())
            return {DataRead::Outcome::TooLarge};
        read.contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

DataRead readAtMost(const fs::path& path, std::size_t limit)
{
    // Without blocking, so that a pipe at the name is found unreadable rather than waited on for ever.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno != ENOENT)
        return unreadable(errno);
    // Only a missing name is no file: a link that leads nowhere may lead to a card that is not mounted.
    std::error_code error;
    if (file < 0 && fs::is_symlink(fs::symlink_status(path, error)))
        return {DataRead::Outcome::Unreadable,
                {},
                fmt::format("it is a link to {}, which is not there", fs::read_symlink(path, error).string())};
    if (file < 0)
        return {};
    DataRead read = readOpened(file, limit);
    ::close(file);
    return read;
}

bool writeAll(int file, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

constexpr std::string_view kDraftMark = ".part-";

/// A new file beside the path, under a name that nobody can foresee: whatever is planted beside it, a link
/// included, is neither followed nor reused, nor is the draft of another write of the same file.
int openDraft(const fs::path& path, fs::path& draft)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        draft = fs::path(path) += fmt::format("{}{:08x}", kDraftMark, random());
        const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

fs::path folderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// A rename, or a new name, lasts only once the folder that holds it has reached the disk. Gives why it has not.
std::optional<std::string> syncFolder(const fs::path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return std::generic_category().message(errno);
    // Some file systems cannot sync a folder, and say so; they keep renames in order anyway.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(handle);
    return synced ? std::nullopt : std::optional(std::generic_category().message(error));
}

/// Makes the folder and any above it that are missing, each synced into the folder that holds it.
void makeFolder(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return;
    makeFolder(folder.parent_path());
    if (fs::create_directory(folder, error))
        syncFolder(folderOf(folder));
}

/// A folder that cannot be synced says so once in a run, whichever thread writes: the store's or the picture saver's.
std::atomic<bool> unsyncedFolderTold = false;

enum class Move { Done, NameTaken, Failed };

/// Never over another file: a hard link cannot be made over one. Where the file system or its rules allow no hard
/// link, the name is checked first instead.
Move moveToFreeName(const fs::path& from, const fs::path& to)
{
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return Move::Done;
    }
    if (errno == EEXIST)
        return Move::NameTaken;
    struct stat about {};
    if (::lstat(to.c_str(), &about) == 0)
        return Move::NameTaken;
    return errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0 ? Move::Done : Move::Failed;
}

/// Whether it is the name of a draft of that file, as `openDraft` names them.
bool isDraftOf(std::string_view name, std::string_view file)
{
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kDraftMark))
        return false;
    const std::string_view tail = name.substr(file.size() + kDraftMark.size());
    return tail.size() == 8 && tail.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The drafts of the file that a writer killed half-way left behind. Only this game writes them, for the folder is
/// its own while it runs. A folder that cannot be listed keeps them: clearing them away is housekeeping.
void removeDrafts(const fs::path& path)
{
    std::error_code error;
    const std::string file = path.filename().string();
    for (fs::directory_iterator entry(folderOf(path), error), end; !error && entry != end; entry.increment(error))
        if (std::error_code kept; isDraftOf(entry->path().filename().string(), file))
            fs::remove(entry->path(), kept);
}

/// The folder's lock file, opened, or -1 where there can be none.
int openLockFile(const fs::path& folder)
{
    return ::open((folder / DiskFiles::kLockName).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

/// Held by this open file, and let go when the process ends, whatever ends it. Without a lock file, a folder that
/// cannot be written is not held: no game can save in it, and the first save says so.
int holdFolder(const fs::path& folder, int file)
{
    if (file < 0 || ::flock(file, LOCK_EX | LOCK_NB) == 0)
        return file;
    const bool held = errno == EWOULDBLOCK;
    ::close(file);
    if (held)
        throw std::runtime_error(fmt::format("the data folder {} is in use by another game", folder.string()));
    return -1;
}

} // namespace

bool writeAtomically(const fs::path& path, std::string_view contents)
{
    makeFolder(path.parent_path());
    removeDrafts(path);
    fs::path draft;
    const int file = openDraft(path, draft);
    if (file < 0)
        return false;
    // A file that the player made read-only stays so.
    if (struct stat old{}; ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file, old.st_mode & 0777);
    const bool complete = writeAll(file, contents) && ::fdatasync(file) == 0;
    if (::close(file) == 0 && complete && ::rename(draft.c_str(), path.c_str()) == 0) {
        const fs::path folder = folderOf(path);
        if (const auto why = syncFolder(folder); why && !unsyncedFolderTold.exchange(true))
            logProblem(fmt::format("cannot sync the folder {} ({}): what is saved in it may not outlive a power cut",
                                   folder.string(), *why));
        return true;
    }
    std::error_code error;
    fs::remove(draft, error);
    return false;
}

fs::path defaultPackFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

bool holdsAssetPack(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / "arial.ttf", error);
}

FolderHold::FolderHold(const fs::path& folder)
{
    makeFolder(folder);
    file_ = holdFolder(folder, openLockFile(folder));
}

FolderHold& FolderHold::operator=(FolderHold&& other) noexcept
{
    if (this != &other) {
        if (file_ >= 0)
            ::close(file_);
        file_ = std::exchange(other.file_, -1);
    }
    return *this;
}

FolderHold::~FolderHold()
{
    if (file_ >= 0)
        ::close(file_);
}

FolderHold FolderHold::handOver(const fs::path& folder)
{
    makeFolder(folder);
    // A lock is the open file's, and this process's other opening of it would be refused as another game's.
    const int file = openLockFile(folder);
    if (file >= 0 && holds(file)) {
        ::close(file);
        return std::move(*this);
    }
    FolderHold hold;
    hold.file_ = holdFolder(folder, file);
    return hold;
}

bool FolderHold::holds(int lockFile) const
{
    struct stat held {};
    struct stat other {};
    return file_ >= 0 && ::fstat(file_, &held) == 0 && ::fstat(lockFile, &other) == 0 && held.st_dev == other.st_dev &&
           held.st_ino == other.st_ino;
}

std::optional<std::string> DiskFiles::readAsset(const std::string& name)
{
    return readAtMost(pack_ / name, std::numeric_limits<std::size_t>::max()).whole();
}

DataRead DiskFiles::readDataAtMost(const std::string& name, std::size_t limit)
{
    return readAtMost(data_ / name, limit);
}

bool DiskFiles::writeData(const std::string& name, const std::string& contents)
{
    return writeAtomically(data_ / name, contents);
}

std::optional<std::string> DiskFiles::setDataAside(const std::string& name)
{
    for (int copy = 1;; ++copy) {
        const std::string aside = name + ".damaged" + (copy == 1 ? "" : fmt::format(".{}", copy));
        switch (moveToFreeName(data_ / name, data_ / aside)) {
        case Move::Done:
            return aside;
        case Move::NameTaken:
            continue;
        case Move::Failed:
            return std::nullopt;
        }
    }
}

std::string DiskFiles::dataPath(const std::string& name) const
{
    return (data_ / name).string();
}

} // namespace bw
