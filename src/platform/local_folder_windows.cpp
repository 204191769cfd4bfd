#include "platform/local_folder.h"

#include "base/file_io.h"
#include "base/working_folder.h"
#include "platform/local_folder_order.h"

#include <windows.h>

namespace tt {
namespace {

std::wstring wide(const std::string& utf8)
{
    return localPath(utf8).native();
}

// A drive root ("C:/", "C:\") or a share root lists no "..".
bool isRoot(const std::string& folder)
{
    const auto path = localPath(folder);
    return path.has_root_path() && !path.has_relative_path();
}

} // namespace

LocalListing listLocalFolder(const std::string& folder, bool withParent)
{
    LocalListing listing;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW(wide(joinPath(folder, "*")).c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return listing;
    do {
        const std::string name = pathText(std::filesystem::path(found.cFileName));
        const DWORD attributes = found.dwFileAttributes;
        if (name.empty() || name.front() == '.')
            continue;
        // Links and junctions are never followed; hidden and system entries are not shown.
        if (attributes &
            (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        // 100 ns steps since 1601, to seconds since 1970.
        const auto ticks = (static_cast<std::int64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) |
                           found.ftLastWriteTime.dwLowDateTime;
        const std::int64_t modified = ticks / 10000000 - 11644473600LL;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            listing.folders.push_back({name, 0, modified});
        else if (!(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)))
            listing.files.push_back(
                {name, (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow,
                 modified});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    sortListing(listing);
    if (withParent && !isRoot(folder))
        listing.folders.insert(listing.folders.begin(), LocalEntry{"..", 0});
    return listing;
}

std::optional<std::uint64_t> localFreeSpace(const std::string& path)
{
    // The first figure is what this user may still write (quotas included).
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(wide(path).c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return static_cast<std::uint64_t>(available.QuadPart);
}

bool renameLocalEntry(const std::string& from, const std::string& to)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target makes the move fail.
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(), 0) != 0;
}

bool makeLocalFolder(const std::string& path)
{
    return CreateDirectoryW(wide(path).c_str(), nullptr) != 0;
}

} // namespace tt
