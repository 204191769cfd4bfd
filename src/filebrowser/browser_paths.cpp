#include "filebrowser/browser_paths.h"

namespace tt {
namespace {

std::string opened(const std::string& folder, const std::string& name)
{
    if (name == "..") {
        std::string base = folder;
        while (base.size() > 1 && base.back() == '/')
            base.pop_back();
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

} // namespace tt
