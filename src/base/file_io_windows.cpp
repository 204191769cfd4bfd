/*
 * Windows forms of the file helpers. Every UTF-8 path is turned into UTF-16 through localPath and
 * passed to the wide functions. The atomic write mirrors the POSIX one: createTemporary opens a
 * new file exclusively, writeHandle fills it, FlushFileBuffers and CloseHandle must both succeed,
 * and MoveFileExW then replaces the target; on any failure the temporary is deleted.
 */
#include "base/conversions.h"
#include "base/file_io.h"

#include <atomic>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace tt {
namespace {

// Every name goes to the wide ("W") functions: the ANSI ones would mangle any character
// outside the user's code page.
std::wstring wide(const std::string& utf8)
{
    // localPath builds the path from UTF-8 text, so native() yields its UTF-16 form.
    return localPath(utf8).native();
}

// A fresh temporary file beside the target, opened for writing; its handle and name.
HANDLE createTemporary(const std::string& path, std::wstring& name)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is the target path plus ".tmp.", the process id and a counter shared by all
        // threads; it is built as UTF-8 and then widened.
        name = wide(
            format("%s.tmp.%lu.%u", path.c_str(), GetCurrentProcessId(), counter.fetch_add(1)));
        // CREATE_NEW fails when the name exists, and share mode 0 keeps other opens out while the
        // handle is held; only that collision leads to another try, up to 100.
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeHandle(HANDLE file, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        // WriteFile takes a DWORD length, so each call asks for at most 0x40000000 bytes and the
        // loop writes the rest.
        const DWORD ask = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        // A call that writes nothing counts as failure, so the loop cannot spin.
        if (!WriteFile(file, data, ask, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

std::filesystem::path localPath(const std::string& utf8)
{
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

FileHandle openFile(const std::string& path, const char* mode)
{
    // Widens the mode byte by byte, which fits mode strings of ASCII letters such as "rb".
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return FileHandle(_wfopen(wide(path).c_str(), wideMode.c_str()));
}

FileHandle openRegularFile(const std::string& path)
{
    FileHandle file = openFile(path, "rb");
    struct _stat64 st
    {
    };
    // Keeps the file only when the opened descriptor reports a regular file; a failed _fstat64
    // also gives null.
    if (file && (_fstat64(_fileno(file.get()), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG))
        file.reset();
    return file;
}

std::optional<std::string> createUniqueFile(const std::string& prefix)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // No X pattern here: the ending is the process id, a dash and the counter, e.g. prefix
        // plus "4120-0", then "4120-1".
        const std::string name =
            format("%s%lu-%u", prefix.c_str(), GetCurrentProcessId(), counter.fetch_add(1));
        HANDLE file = CreateFileW(wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return name;
        }
        // Only a name collision tries the next name; any other error gives nullopt at once.
        if (GetLastError() != ERROR_FILE_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> createUniqueFolder(const std::string& prefix)
{
    // Inside the user's own temporary folder it inherits that folder's access rights.
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            format("%s%lu-%u", prefix.c_str(), GetCurrentProcessId(), counter.fetch_add(1));
        if (CreateDirectoryW(wide(name).c_str(), nullptr))
            return name;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

int createFileForWriting(const std::string& path)
{
    // _O_BINARY stops newline translation, _O_NOINHERIT keeps the descriptor out of child
    // processes, and a new file is made readable and writable.
    return _wopen(wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        // _write takes an unsigned count and returns an int, so each call is capped at INT_MAX
        // bytes.
        const unsigned ask = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
        const int n = _write(fd, bytes, ask);
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool closeFile(int fd)
{
    return _close(fd) == 0;
}

MaybeFailure writeFileAtomically(const std::string& path, const std::uint8_t* data,
                                 std::size_t size)
{
    std::wstring temporary;
    HANDLE file = createTemporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return Failure::withDetail(Msg::FileOpenError, path);
    // Flushing runs only after a full write; the handle is closed either way.
    const bool written = writeHandle(file, data, size) && FlushFileBuffers(file);
    const bool closed = CloseHandle(file);
    // The rename replaces the old file in one step and returns only once it is on disk.
    if (!written || !closed ||
        !MoveFileExW(temporary.c_str(), wide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return Msg::FileWriteError;
    }
    return std::nullopt;
}

bool removeFile(const std::string& path)
{
    if (DeleteFileW(wide(path).c_str()))
        return true;
    const DWORD error = GetLastError();
    // A missing folder on the way gives ERROR_PATH_NOT_FOUND, which also counts as nothing to
    // remove.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace tt
