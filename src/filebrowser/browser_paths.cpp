#include "filebrowser/browser_paths.h"

#include "base/working_folder.h"

namespace tt {
namespace {

std::string opened(const std::string& folder, const std::string& name)
{
    if (name == "..") {
        const std::string base = withoutTrailingSlash(folder);
        const auto slash = base.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return "/";
        return base.substr(0, slash);
    }
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

std::string pcFolderOpened(const std::string& folder, const std::string& name)
{
    return opened(folder, name);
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

} // namespace tt
