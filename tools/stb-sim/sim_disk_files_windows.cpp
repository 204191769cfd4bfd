// The simulated disk on NTFS: every path crosses as UTF-16, ls's fields come from the file
// information Windows keeps (links as reparse points, the allocated size as blocks).
#include "sim_disk_files.h"

#include "base/file_io.h"

#include <windows.h>

namespace tt::sim {

namespace {

// The Unix epoch counted in the 100 ns ticks of a FILETIME, subtracted to turn LastWriteTime into
// a time_t.
constexpr long long kUnixEpochIn100ns = 116444736000000000LL;
constexpr std::uint64_t kFolderSize = 4096;

// Owns a Windows handle and closes it when destroyed; it cannot be copied, so each handle is
// closed once.
class Handle
{
public:
    explicit Handle(HANDLE h) : m_h(h) {}
    ~Handle()
    {
        if (valid())
            CloseHandle(m_h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_h; }

private:
    HANDLE m_h;
};

} // namespace

std::optional<DiskEntry> diskEntry(const std::filesystem::path& path, bool follow, bool* missing)
{
    // BACKUP_SEMANTICS lets CreateFileW open folders; without follow, OPEN_REPARSE_POINT opens a
    // link itself rather than its target.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // Only attributes are asked for and every sharing mode is allowed, so files that other
    // processes hold open can still be described.
    Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, flags, nullptr));
    if (missing) {
        // GetLastError is read before any other call can overwrite it; both not-found codes count
        // as missing.
        const DWORD error = file.valid() ? ERROR_SUCCESS : GetLastError();
        *missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!file.valid() ||
        !GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(file.get(), FileStandardInfo, &standard, sizeof standard))
        return std::nullopt;
    DiskEntry entry;
    // Any reparse point counts as a link, but only when not following; a followed path reports its
    // target's type.
    const bool link = !follow && (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    entry.type = link ? 'l' : standard.Directory ? 'd' : '-';
    const bool readOnly = basic.FileAttributes & FILE_ATTRIBUTE_READONLY;
    // Windows has no mode bits: links and folders show 0755, read-only files 0444 and other files
    // 0644.
    entry.permissions = link || entry.type == 'd' ? 0755 : readOnly ? 0444 : 0644;
    entry.links = standard.NumberOfLinks;
    entry.size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
    // NTFS gives a folder no size; the receiver's file systems show the block it takes.
    if (entry.type == 'd' && entry.size == 0)
        entry.size = kFolderSize;
    // AllocationSize in bytes becomes 512-byte blocks; e.g. 4096 allocated bytes give 8.
    entry.blocks = static_cast<std::uint64_t>(standard.AllocationSize.QuadPart) / 512;
    entry.modified =
        static_cast<std::time_t>((basic.LastWriteTime.QuadPart - kUnixEpochIn100ns) / 10000000);
    return entry;
}

std::vector<std::string> folderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // Iteration stops at the first error and keeps the names gathered so far; each filename is
    // converted by pathText.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        names.push_back(pathText(it->path().filename()));
    return names;
}

std::optional<std::vector<std::pair<std::string, DiskEntry>>>
folderEntries(const std::filesystem::path& folder, const std::vector<std::string>& names)
{
    std::error_code ec;
    // A path that is not a folder, or cannot be checked, gives nullopt.
    if (!std::filesystem::is_directory(folder, ec))
        return std::nullopt;
    std::vector<std::pair<std::string, DiskEntry>> entries;
    for (const auto& name : names) {
        const auto path = folder / localPath(name);
        // Each name is described without following links, so links list as 'l'; names that fail
        // are skipped.
        auto entry = diskEntry(path, false);
        if (!entry)
            continue;
        if (entry->type == 'l') {
            // A target that cannot be read leaves linkTarget as it was.
            const auto target = std::filesystem::read_symlink(path, ec);
            if (!ec)
                entry->linkTarget = pathText(target);
        }
        entries.emplace_back(name, std::move(*entry));
    }
    return entries;
}

bool makeFolder(const std::filesystem::path& path)
{
    return CreateDirectoryW(path.c_str(), nullptr) != 0;
}

bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // REPLACE_EXISTING lets the move overwrite an existing entry at to.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

std::FILE* openDiskFile(const std::filesystem::path& path, const char* mode)
{
    // Each mode char is widened to one wchar_t for _wfopen, which takes the same mode letters.
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
}

std::tm utcTime(std::time_t when)
{
    std::tm tm{};
    // gmtime_s takes its arguments in the reverse order from gmtime_r and fills the local tm.
    gmtime_s(&tm, &when);
    return tm;
}

} // namespace tt::sim
