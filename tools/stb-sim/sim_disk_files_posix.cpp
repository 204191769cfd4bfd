/*
 * Reads and changes the simulated disk through POSIX calls. stat or lstat fill a DiskEntry through
 * entryOf, which turns the mode into an ls type letter and permission bits. A listing is two
 * passes: folderNames lists a folder with readdir, then folderEntries stats each given name
 * against one open folder descriptor and reads link targets. The remaining functions wrap mkdir,
 * rename, fopen and gmtime_r.
 */
#include "sim_disk_files.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tt::sim {

namespace {

// Maps the file type bits to the letter ls prints first; any type not tested here gives '?'.
char typeLetter(mode_t mode)
{
    if (S_ISDIR(mode))
        return 'd';
    if (S_ISREG(mode))
        return '-';
    if (S_ISLNK(mode))
        return 'l';
    if (S_ISCHR(mode))
        return 'c';
    if (S_ISBLK(mode))
        return 'b';
    if (S_ISFIFO(mode))
        return 'p';
    if (S_ISSOCK(mode))
        return 's';
    return '?';
}

DiskEntry entryOf(const struct stat& st)
{
    DiskEntry entry;
    entry.type = typeLetter(st.st_mode);
    // Keeps only the rwx bits and drops the type, setuid, setgid and sticky bits; e.g. a mode of
    // 0100644 gives 0644.
    entry.permissions = st.st_mode & 0777;
    entry.links = static_cast<unsigned long>(st.st_nlink);
    entry.size = static_cast<std::uint64_t>(st.st_size);
    entry.blocks = static_cast<std::uint64_t>(st.st_blocks);
    entry.modified = st.st_mtime;
    return entry;
}

} // namespace

std::optional<DiskEntry> diskEntry(const std::filesystem::path& path, bool follow, bool* missing)
{
    struct stat st;
    // stat reports the target of a symlink, while lstat reports the link itself.
    const int result = follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    // Set only when the call failed with ENOENT, so callers can tell an absent path from one they
    // cannot stat.
    if (missing)
        *missing = result != 0 && errno == ENOENT;
    if (result != 0)
        return std::nullopt;
    return entryOf(st);
}

std::vector<std::string> folderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(d);
    }
    return names;
}

std::optional<std::vector<std::pair<std::string, DiskEntry>>>
folderEntries(const std::filesystem::path& folder, const std::vector<std::string>& names)
{
    // All later fstatat and readlinkat calls resolve names against this one descriptor;
    // O_DIRECTORY makes a non-folder fail, which gives nullopt.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::vector<std::pair<std::string, DiskEntry>> entries;
    for (const auto& name : names) {
        struct stat st;
        // A name that vanished or cannot be stated is skipped and does not fail the listing.
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        auto entry = entryOf(st);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlinkat adds no terminator, so exactly n bytes are taken.
            const auto n = ::readlinkat(fd, name.c_str(), target, sizeof target);
            if (n >= 0)
                entry.linkTarget.assign(target, static_cast<std::size_t>(n));
        }
        entries.emplace_back(name, std::move(entry));
    }
    ::close(fd);
    return entries;
}

bool makeFolder(const std::filesystem::path& path)
{
    // The new folder asks for 0755, which the process umask may narrow.
    return ::mkdir(path.c_str(), 0755) == 0;
}

bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::FILE* openDiskFile(const std::filesystem::path& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

std::tm utcTime(std::time_t when)
{
    std::tm tm{};
    gmtime_r(&when, &tm);
    return tm;
}

} // namespace tt::sim
