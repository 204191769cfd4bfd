#pragma once

#include "filebrowser/ui/file_browser_window.h"

#include <optional>
#include <string>

namespace tt {

// The main window's "file browser" command: the Connect dialog pre-filled with
// `prefilled`, the disk selection, then the file browser window until it closes. Gives
// the address to remember once the window was open; nullopt when the user stopped before.
std::optional<std::string> runFileBrowser(const FileBrowserPorts& ports,
                                          const std::string& prefilled,
                                          const std::string& workingFolder, QWidget* parent);

} // namespace tt
