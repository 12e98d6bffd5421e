#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace bw {
namespace {

namespace fs = std::filesystem;

/// The size and the bytes come from one opening, so that a file replaced meanwhile is read whole, old or new.
std::optional<std::string> readWhole(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0) || !file.read(contents.data(), size))
        return std::nullopt;
    return contents;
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

} // namespace

bool writeAtomically(const fs::path& path, std::string_view contents)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = fs::path(path) += ".part";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool complete = writeAll(file, contents) && ::fdatasync(file) == 0;
    if (::close(file) == 0 && complete && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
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

DiskFiles::DiskFiles(fs::path pack, fs::path data) : pack_(std::move(pack)), data_(std::move(data)) {}

std::optional<std::string> DiskFiles::readAsset(const std::string& name)
{
    return readWhole(pack_ / name);
}

std::optional<std::string> DiskFiles::readData(const std::string& name)
{
    return readWhole(data_ / name);
}

bool DiskFiles::writeData(const std::string& name, const std::string& contents)
{
    return writeAtomically(data_ / name, contents);
}

void DiskFiles::setDataAside(const std::string& name)
{
    std::error_code error;
    fs::rename(data_ / name, data_ / (name + ".damaged"), error);
}

std::string DiskFiles::dataPath(const std::string& name) const
{
    return (data_ / name).string();
}

} // namespace bw
