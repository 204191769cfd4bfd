#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// One entry of a PC folder as the file browser may show or copy it.
struct LocalEntry
{
    std::string name;
    std::uint64_t size = 0; // bytes; 0 for folders
    // Last change, seconds since 1970-01-01 UTC; 0 when unknown (and for "..").
    std::int64_t modified = 0;
};

// The folders and the plain files of one PC folder. Only what the user can safely
// copy is listed: a folder or a regular file that is not a symbolic link and whose name
// does not begin with "." (hidden), and for files only those whose owner may write them
// (the rest count as read-only). Names are in a stable order, case folded first, so the
// pane does not follow the file system's hash order.
struct LocalListing
{
    std::vector<LocalEntry> folders; // ".." first when asked for and the folder is not "/"
    std::vector<LocalEntry> files;
};

// Lists `folder`. withParent adds ".." for any folder but the root. A folder that cannot
// be read gives an empty listing (no ".." either), as an empty one does.
LocalListing listLocalFolder(const std::string& folder, bool withParent);

// The bytes the user may still write on the file system holding `path` (blocks reserved
// for root are not among them); nullopt when it cannot be asked.
std::optional<std::uint64_t> localFreeSpace(const std::string& path);

// Renames a file or folder; false when it cannot be done or `to` exists already (nothing
// is ever replaced).
bool renameLocalEntry(const std::string& from, const std::string& to);
// Makes one folder; false when it cannot be made or something has that name.
bool makeLocalFolder(const std::string& path);

} // namespace tt
