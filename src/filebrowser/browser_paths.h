#pragma once

#include <string>

namespace tt {

// Where a double click on a folder row leads. PC folders are absolute paths in the system's
// own form ("/home/a", "C:\Users\a"; either separator is read on Windows); receiver directories are
// relative to the mount point, "/" or "/a/b" without a trailing "/". ".." goes one level up and
// stops at the root.
std::string pcFolderOpened(const std::string& folder, const std::string& name);
std::string receiverDirectoryOpened(const std::string& directory, const std::string& name);
// The name a folder has in its parent (the row ".." leads back to); empty for the root.
std::string folderName(const std::string& folder);
std::string pcFolderName(const std::string& folder);

} // namespace tt
