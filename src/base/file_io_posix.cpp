/*
 * POSIX forms of the file helpers, passing UTF-8 paths to the system calls unchanged. The atomic
 * write chains createTemporary, writeAll, fsync and close, and renames the temporary over the
 * target only when all of them succeeded; any failure after the temporary exists removes it.
 */
#include "base/conversions.h"
#include "base/file_io.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tt {
namespace {

// Creates a fresh temporary file beside the target (mode 0666 less the umask, like a
// plain create would); returns its descriptor and name.
int createTemporary(const std::string& path, std::string& name)
{
    static std::atomic<unsigned> counter = 0;
    // Only a name collision (EEXIST) moves on to the next counter value; any other open error
    // returns -1 at once, as do 100 collisions in a row.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = format("%s.tmp.%d.%u", path.c_str(), static_cast<int>(::getpid()),
                      counter.fetch_add(1));
        // O_EXCL refuses an existing name; staying in the target's folder keeps the later rename
        // within one file system.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::filesystem::path localPath(const std::string& utf8)
{
    return std::filesystem::path(utf8);
}

std::string pathText(const std::filesystem::path& path)
{
    return path.string();
}

FileHandle openFile(const std::string& path, const char* mode)
{
    return FileHandle(std::fopen(path.c_str(), mode));
}

FileHandle openRegularFile(const std::string& path)
{
    FileHandle file = openFile(path, "rb");
    struct stat st
    {
    };
    // Checking the opened descriptor judges the very file that was opened, not a name looked up
    // again; a failed fstat also gives null.
    if (file && (::fstat(::fileno(file.get()), &st) != 0 || !S_ISREG(st.st_mode)))
        file.reset();
    return file;
}

std::optional<std::string> createUniqueFile(const std::string& prefix)
{
    std::string pattern = prefix + "XXXXXX";
    // mkstemp fills in the X's in place, so the string's own buffer is passed; only the name is
    // returned, so the descriptor is closed.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return pattern;
}

std::optional<std::string> createUniqueFolder(const std::string& prefix)
{
    std::string pattern = prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    return pattern;
}

int createFileForWriting(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        // Retries after a signal interruption; a zero-byte write counts as failure so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool closeFile(int fd)
{
    return ::close(fd) == 0;
}

MaybeFailure writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                 std::size_t size)
{
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0)
        return Failure::withDetail(Msg::FileOpenError, path);
    // fsync runs only after a full write; close runs either way so the descriptor is never left
    // open.
    const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Any failure after creation deletes the temporary, leaving the target untouched; this
        // failure carries no path.
        std::remove(temporary.c_str());
        return Msg::FileWriteError;
    }
    return std::nullopt;
}

bool removeFile(const std::string& path)
{
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace tt
