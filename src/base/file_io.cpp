#include "base/file_io.h"

#include "base/conversions.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tt {
namespace {

// Creates a fresh temporary file beside the target (mode 0666 less the umask, like a
// plain create would); returns its descriptor and name.
int createTemporary(const std::string& path, std::string& name)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = format("%s.tmp.%d.%u", path.c_str(), static_cast<int>(::getpid()),
                      counter.fetch_add(1));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool writeAll(int fd, const void* data, std::size_t size)
{
    auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, n);
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

MaybeFailure writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                 std::size_t size)
{
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0)
        return Msg::FileOpenError;
    const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return Msg::FileWriteError;
    }
    return std::nullopt;
}

MaybeFailure writeFileAtomically(const std::string& path, const std::string& bytes)
{
    return writeFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               bytes.size());
}

bool removeFile(const std::string& path)
{
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace tt
