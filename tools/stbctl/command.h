#pragma once

#include <span>
#include <string>
#include <vector>

namespace tt::stbctl {

// One stbctl sub-command: its name, a usage line and the function that runs it with
// the arguments after the name. It returns the process exit status: 0, 1 when the work
// failed, kUsageStatus for arguments it cannot take.
struct Command
{
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

// The exit status of a command line that is not understood.
inline constexpr int kUsageStatus = 2;

// Writes "usage: stbctl <usage>" to standard error; returns kUsageStatus.
int usageError(const char* usage);

// Database commands (make-db, pack, unpack, show, apply-order, import-transponders,
// export-transponders, diff, check).
std::span<const Command> databaseCommands();
// Receiver commands (ping, download, upload, history, stream).
std::span<const Command> receiverCommands();
// Receiver disk commands (disks, ls, df, get, put, rm, mv, mkdir, play).
std::span<const Command> diskCommands();

} // namespace tt::stbctl
