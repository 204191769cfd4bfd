#pragma once

#include "filebrowser/disk_table.h"
#include "filebrowser/pane_entry.h"
#include "link/link_options.h"
#include "link/receiver_connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

class Prompter;
class Reachability;

// The receiver exchanges behind the disk selection and the file browser window. Each
// opens its own connection (no handshake) and closes it on every path; every failure
// shows its message through the prompter and gives nullopt / false. Text replies are
// spooled to a temporary file in the given folder, read back line by line and removed.

// "SIG_GET_DISK_INFO": the disk list; "No usb memory connected!" when it is empty.
std::optional<std::vector<DiskEntry>> readDiskList(const std::string& address,
                                                   const std::string& workingFolder,
                                                   Prompter& prompter, Reachability& reachability,
                                                   const LinkOptions& options = {});

struct MountResult
{
    bool mounted = false;
    // The free-space exchange that follows a mount; nullopt when it failed (shown).
    std::optional<std::int64_t> freeBytes;
};

// Opens the connection and mounts the device on it: "SIG_MOUNT_START|DEVICE", exactly
// "SIG_MOUNT_SUCCESS" back. A device argument that would split the command is never sent.
LinkError openAndMount(ReceiverConnection& connection, const std::string& address,
                       const std::string& mountArgument, Reachability& reachability);

// "SIG_MOUNT_START|DEVICE", exactly "SIG_MOUNT_SUCCESS" back, then the free-space
// exchange. The mount counts as done whatever the free space gave.
MountResult mountDisk(const std::string& address, const std::string& mountArgument,
                      const std::string& pcFolder, Prompter& prompter, Reachability& reachability,
                      const LinkOptions& options = {});

// "SIG_MOUNT_END"; no reply is read and nothing is shown, not even when it fails.
void unmountDisk(const std::string& address, Reachability& reachability,
                 const LinkOptions& options = {});

// "SIG_GET_DISK_FILE_INFO|/mnt/link_to_pc<dir>": the parent row (unless dir is "/"),
// the folders, then the files, in the receiver's order. Unsafe names ("." "..", with
// "/") are left out. A listing the receiver refuses ("USB memory info error!") is asked
// once more after mounting mountArgument again (none when it is empty), before any message.
std::optional<std::vector<PaneEntry>>
listReceiverDirectory(const std::string& address, const std::string& receiverDir,
                      const std::string& mountArgument, const std::string& pcFolder,
                      Prompter& prompter, Reachability& reachability,
                      const LinkOptions& options = {});

// "SIG_COMMAND_START|df DEVICE": the free bytes of the mounted disk.
std::optional<std::int64_t> readFreeSpace(const std::string& address,
                                          const std::string& mountArgument,
                                          const std::string& pcFolder, Prompter& prompter,
                                          Reachability& reachability,
                                          const LinkOptions& options = {});

} // namespace tt
