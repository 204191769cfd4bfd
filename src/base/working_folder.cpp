/*
 * Path helpers for the process's working folder, and a hidden pass-through folder made inside it
 * and removed with its contents.
 */
#include "base/working_folder.h"

#include "base/file_io.h"

#include <filesystem>
#include <system_error>

namespace tt {

std::string currentWorkingFolder()
{
    std::error_code ec;
    auto path = std::filesystem::current_path(ec);
    // A failed lookup falls back to "." so callers still get a relative folder they can use.
    return ec ? std::string(".") : pathText(path);
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // One local separator anywhere decides it, so "C:\tv" and "a.ts" give "C:\tv\a.ts"; elsewhere
    // both choices are '/'.
    const char separator =
        folder.find(kLocalSeparator) != std::string::npos ? kLocalSeparator : '/';
    if (folder.back() == '/' || folder.back() == separator)
        return folder + name;
    return folder + separator + name;
}

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

PassThroughFolder::PassThroughFolder(const std::string& workingFolder)
{
    // When creation fails m_path stays empty, made() is false and the destructor removes nothing.
    if (auto made = createUniqueFolder(joinPath(workingFolder, ".torin-twin-")))
        m_path = std::move(*made);
}

PassThroughFolder::~PassThroughFolder()
{
    if (m_path.empty())
        return;
    std::error_code ec;
    // The error_code form reports failure in ec instead of throwing, so the destructor cannot
    // throw.
    std::filesystem::remove_all(localPath(m_path), ec);
}

} // namespace tt
