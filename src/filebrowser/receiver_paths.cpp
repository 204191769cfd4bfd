#include "filebrowser/receiver_paths.h"

namespace tt {

std::string receiverFolderPath(std::string_view receiverDir)
{
    return std::string(kMountPoint) + std::string(receiverDir);
}

std::string receiverChildPath(std::string_view receiverDir, std::string_view name)
{
    std::string path = receiverFolderPath(receiverDir);
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool isCommandSafe(std::string_view text)
{
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '|')
            return false;
    }
    return true;
}

bool isShellSafe(std::string_view text)
{
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            return false;
    }
    return isCommandSafe(text);
}

} // namespace tt
