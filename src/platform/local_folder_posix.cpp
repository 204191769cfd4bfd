/*
 * Lists a folder through opendir and lstat, keeping folders and owner-writable regular files, then
 * sorts them and puts ".." in front. The other functions ask statvfs for free space and wrap
 * std::filesystem for renaming and making a folder.
 */
#include "platform/local_folder.h"

#include "base/working_folder.h"
#include "platform/local_folder_order.h"

#include <filesystem>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace tt {

LocalListing listLocalFolder(const std::string& folder, bool withParent)
{
    LocalListing listing;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return listing;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // This also drops "." and ".." from readdir; the parent entry is added back only after
        // sorting, so it stays first.
        if (name.empty() || name.front() == '.')
            continue;
        // An entry that cannot be stat'ed, for example one removed since readdir named it, is
        // skipped.
        struct stat st
        {
        };
        // lstat: a link is never followed, so it is neither a folder nor a file here.
        if (lstat(joinPath(folder, name).c_str(), &st) != 0)
            continue;
        const auto modified = static_cast<std::int64_t>(st.st_mtime);
        if (S_ISDIR(st.st_mode))
            listing.folders.push_back({name, 0, modified});
        else if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR))
            listing.files.push_back({name, static_cast<std::uint64_t>(st.st_size), modified});
    }
    sortListing(listing);
    if (withParent && folder != "/")
        listing.folders.insert(listing.folders.begin(), LocalEntry{"..", 0});
    return listing;
}

std::optional<std::uint64_t> localFreeSpace(const std::string& path)
{
    struct statvfs vfs
    {
    };
    if (statvfs(path.c_str(), &vfs) != 0)
        return std::nullopt;
    // What the user may still write: blocks reserved for root are left out.
    return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

bool renameLocalEntry(const std::string& from, const std::string& to)
{
    std::error_code ec;
    // symlink_status counts even a dangling link at `to` as existing, so rename, which could
    // otherwise replace a file, is never reached in that case.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec)))
        return false;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

bool makeLocalFolder(const std::string& path)
{
    std::error_code ec;
    // create_directory returns false when the path already exists, so an existing folder counts as
    // a failure too.
    return std::filesystem::create_directory(path, ec) && !ec;
}

} // namespace tt
