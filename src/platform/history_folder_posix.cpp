/*
 * Builds the history folder path from XDG_DATA_HOME or HOME, without touching the file system.
 */
#include "platform/history_folder.h"

#include "base/message_table.h"

#include <cstdlib>

namespace tt {

std::string historyFolder()
{
    std::string base;
    // Only an absolute XDG_DATA_HOME is taken; an empty or relative one falls back to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        return {};
    return base + "/" + modelName() + "/history";
}

} // namespace tt
