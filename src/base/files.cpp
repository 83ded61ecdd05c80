#include "base/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "base/log.h"

namespace fs = std::filesystem;

namespace {

template <class Buffer>
std::optional<Buffer> ReadWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file)
        return std::nullopt;
    Buffer buffer(size, {});
    file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
    buffer.resize(static_cast<std::size_t>(file.gcount()));  // Files of /sys claim more than they hold.
    if (file.bad())
        return std::nullopt;
    return buffer;
}

bool WriteAll(int file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return ::fdatasync(file) == 0;
}

bool WriteNewFile(const fs::path& path, ByteView bytes, FileAccess access) {
    ::unlink(path.c_str());  // A left-over from a killed save would keep its old permissions.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        return false;
    const bool written = WriteAll(file, bytes);
    return ::close(file) == 0 && written;
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
    return ReadWhole<Bytes>(path);
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

bool WriteFileAtomic(const fs::path& path, ByteView bytes, FileAccess access) {
    const fs::path temporary = path.string() + ".tmp";
    if (WriteNewFile(temporary, bytes, access) && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    LogError("cannot write {}: {}", path.string(), std::generic_category().message(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool RemoveFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

bool MakeFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}
