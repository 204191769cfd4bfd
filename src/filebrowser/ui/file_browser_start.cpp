/*
 * Chains the file browser command: it asks for the connect address, then the disk, then shows the
 * modal browser window. It returns nullopt if the user stops at either of the first two steps. The
 * window starts from the address, the folder, the chosen device and the whole disk list.
 */
#include "filebrowser/ui/file_browser_start.h"

#include "base/prompter.h"
#include "filebrowser/ui/disk_select_dialog.h"

namespace tt {

std::optional<std::string> runFileBrowser(const FileBrowserPorts& ports,
                                          const std::string& prefilled,
                                          const std::string& workingFolder, QWidget* parent)
{
    const auto address = ports.prompter.connectAddress(prefilled);
    if (!address)
        return std::nullopt;
    auto choice =
        selectDisk(*address, workingFolder, ports.prompter, ports.reachability, ports.link, parent);
    if (!choice)
        return std::nullopt;
    FileBrowserWindow window(
        ports, {*address, workingFolder, std::move(choice->device), std::move(choice->disks)},
        parent);
    // The panes are listed and the disk mounted before the window's loop starts.
    window.openingSequence();
    window.exec();
    // The address is returned even if the mount failed, because the window did open.
    return address;
}

} // namespace tt
