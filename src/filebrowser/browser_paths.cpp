/*
 * Works out the folder a clicked row opens and the name a folder has in its parent. Receiver
 * directories are handled as plain "/"-separated text. PC folders go through std::filesystem after
 * pcFolderPath strips their trailing separators, so that opening a folder and naming it start from
 * the same form.
 */
#include "filebrowser/browser_paths.h"

#include "base/file_io.h"
#include "base/working_folder.h"

#include <filesystem>

namespace tt {
namespace {

std::string opened(const std::string& folder, const std::string& name)
{
    // ".." cuts the folder at its last "/": "/a/b" gives "/a", and "/a" gives "/" because that
    // slash is at position 0.
    if (name == "..") {
        const std::string base = withoutTrailingSlash(folder);
        const auto slash = base.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return "/";
        return base.substr(0, slash);
    }
    // This keeps a doubled separator out of the root, so "/" plus "x" gives "/x".
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// A PC folder without trailing separators, except its root ("/", "C:\").
std::filesystem::path pcFolderPath(const std::string& folder)
{
    std::filesystem::path path = localPath(folder);
    // "/home/a/" has an empty filename, so its parent "/home/a" is used instead; a root has no
    // relative path, so the loop stops there.
    while (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

} // namespace

// Through std::filesystem, so that Windows' "\" and drive roots are understood, and the
// result uses the system's own separator.
std::string pcFolderOpened(const std::string& folder, const std::string& name)
{
    std::filesystem::path path = pcFolderPath(folder);
    // At a root, ".." leaves the path as it is.
    if (name != "..")
        path /= localPath(name);
    else if (path.has_relative_path())
        path = path.parent_path();
    return pathText(path.make_preferred());
}

std::string receiverDirectoryOpened(const std::string& directory, const std::string& name)
{
    return opened(directory, name);
}

std::string folderName(const std::string& folder)
{
    const std::string base = withoutTrailingSlash(folder);
    const auto slash = base.rfind('/');
    return slash == std::string::npos ? base : base.substr(slash + 1);
}

std::string pcFolderName(const std::string& folder)
{
    const std::filesystem::path path = pcFolderPath(folder);
    // A root has no relative path, so its name is empty.
    return path.has_relative_path() ? pathText(path.filename()) : std::string();
}

} // namespace tt
