#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tt::sim {

// Windows grants symbolic links to administrators only (and this standard library makes none
// there), so a sample disk made on Windows goes without its link.
#ifdef _WIN32
inline constexpr bool kLinksMayBeRefused = true;
#else
inline constexpr bool kLinksMayBeRefused = false;
#endif

// What ls -l and du show of one entry of the simulated disk.
struct DiskEntry
{
    char type = '?';          // ls's letter: d - l c b p s
    unsigned permissions = 0; // the nine rwx bits
    unsigned long links = 1;
    std::uint64_t size = 0;
    std::uint64_t blocks = 0; // allocated, in blocks of 512 bytes
    std::time_t modified = 0;
    std::string linkTarget; // links listed by folderEntries only
};

// The entry at path (what a link points to when follow is set); nothing when it cannot be
// read, with missing set when there is no such entry.
std::optional<DiskEntry> diskEntry(const std::filesystem::path& path, bool follow,
                                   bool* missing = nullptr);

// The names in a folder (UTF-8), unsorted, without "." and "..".
std::vector<std::string> folderNames(const std::filesystem::path& folder);

// Each of names looked up in the open folder without following links; names that cannot be
// read are left out. Nothing when the folder cannot be opened.
std::optional<std::vector<std::pair<std::string, DiskEntry>>>
folderEntries(const std::filesystem::path& folder, const std::vector<std::string>& names);

bool makeFolder(const std::filesystem::path& path);
// Renames, replacing a file of the new name.
bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to);
std::FILE* openDiskFile(const std::filesystem::path& path, const char* mode);
std::tm utcTime(std::time_t when);

} // namespace tt::sim
