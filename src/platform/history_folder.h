#pragma once

#include <string>

namespace tt {

// Where the receiver history lives, one folder per receiver below it:
// $XDG_DATA_HOME/torin-twin/history (~/.local/share when unset), on Windows
// %LOCALAPPDATA%\torin-twin\history. Empty when the system names no such place.
std::string historyFolder();

} // namespace tt
