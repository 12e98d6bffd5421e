#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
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
    if (file < 0)
        return errno == ENOENT ? DataRead{} : unreadable(errno);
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

/// A rename lasts only once the folder that holds it has reached the disk.
bool syncFolder(const fs::path& folder)
{
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Some file systems cannot sync a folder, and say so; they keep renames in order anyway.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    ::close(handle);
    return synced;
}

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

bool isDraft(std::string_view name)
{
    const std::size_t mark = name.rfind(kDraftMark);
    const std::string_view tail = mark == std::string_view::npos ? "" : name.substr(mark + kDraftMark.size());
    return tail.size() == 8 && tail.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The drafts that a writer killed half-way left behind.
void removeDrafts(const fs::path& folder)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (isDraft(entry.path().filename().string()))
            fs::remove(entry.path(), error);
}

} // namespace

bool writeAtomically(const fs::path& path, std::string_view contents)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    fs::path draft;
    const int file = openDraft(path, draft);
    if (file < 0)
        return false;
    const bool complete = writeAll(file, contents) && ::fdatasync(file) == 0;
    if (::close(file) == 0 && complete && ::rename(draft.c_str(), path.c_str()) == 0)
        return syncFolder(path.parent_path());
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

DiskFiles::DiskFiles(fs::path pack, fs::path data) : pack_(std::move(pack)), data_(std::move(data))
{
    removeDrafts(data_);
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
