#pragma once

#include <string>

namespace tt {

// The process's current directory, taken once when the main window starts.
std::string currentWorkingFolder();

// "folder/name": the one place where local paths are joined.
std::string joinPath(const std::string& folder, const std::string& name);

// The path without trailing "/"; the root "/" stays.
std::string withoutTrailingSlash(std::string path);

} // namespace tt
