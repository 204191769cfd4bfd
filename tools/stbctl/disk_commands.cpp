/*
 * Runs the stbctl disk commands: list disks and folders, report free space, copy both ways,
 * delete, rename, create folders and play entries on a receiver's disk. Each command checks its
 * arguments first and then builds a DiskSession. The session readies a private spool folder,
 * mounts the device, lends its prompter, reachability and clock to the filebrowser calls, and
 * unmounts when it goes out of scope. receiverDir and remoteEntry turn REMOTE text into a folder
 * and a name. Commands return 0 on success, 1 on failure and the usage status from usageError, and
 * diskCommands hands the table to main.
 */
#include "command.h"
#include "private_folder.h"
#include "terminal_transfer_sink.h"

#include "base/file_io.h"
#include "filebrowser/copy_runs.h"
#include "filebrowser/detailed_message.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/entry_names.h"
#include "filebrowser/file_deletes.h"
#include "filebrowser/file_walks.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/pane_rows.h"
#include "filebrowser/play_run.h"
#include "link/icmp_reachability.h"
#include "platform/system_clock.h"
#include "platform/system_player_launcher.h"
#include "terminal_prompter.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace tt::stbctl {
namespace {

namespace fs = std::filesystem;

// Each usage string serves twice: in the kCommands table for help output and in usageError when
// that command's arguments are rejected.
constexpr const char* kDisksUsage = "disks ADDR";
constexpr const char* kLsUsage = "ls ADDR DEVICE [DIR]";
constexpr const char* kDfUsage = "df ADDR DEVICE";
constexpr const char* kGetUsage = "get ADDR DEVICE [--overwrite|--skip] REMOTE... LOCALDIR";
constexpr const char* kPutUsage = "put ADDR DEVICE [--overwrite|--skip] LOCAL... REMOTEDIR";
constexpr const char* kRmUsage = "rm ADDR DEVICE REMOTE...";
constexpr const char* kMvUsage = "mv ADDR DEVICE REMOTE NEWNAME";
constexpr const char* kMkdirUsage = "mkdir ADDR DEVICE REMOTEDIR";
constexpr const char* kPlayUsage = "play ADDR DEVICE REMOTE";

// A receiver path relative to the mount point as the panes hold it: "/" or "/a/b". Empty
// components go; "." or ".." make it unusable.
std::optional<std::string> receiverDir(std::string_view text)
{
    std::string dir;
    // Walks the text one slash-separated part at a time, for example "a//b/" gives "/a/b" and ""
    // or "///" gives "/".
    while (!text.empty()) {
        const auto slash = text.find('/');
        const auto part = text.substr(0, slash);
        if (!part.empty()) {
            if (!isSafeListedName(part))
                return std::nullopt;
            dir += "/";
            dir += part;
        }
        // The last part has no trailing slash, so find returned npos and the loop ends here.
        if (slash == std::string_view::npos)
            break;
        text.remove_prefix(slash + 1);
    }
    return dir.empty() ? "/" : dir;
}

// A receiver entry split into its folder and its name; nullopt for the root itself.
struct RemoteEntry
{
    std::string dir;
    std::string name;
};

// Example: "/a/b" or "a/b" gives {"/a", "b"} and "b" gives {"/", "b"}; an invalid path or the root
// itself gives nullopt.
std::optional<RemoteEntry> remoteEntry(const std::string& text)
{
    const auto dir = receiverDir(text);
    if (!dir || *dir == "/")
        return std::nullopt;
    const auto slash = dir->rfind('/');
    // A slash at index 0 means the entry sits directly under the root, so its folder is "/" and
    // not "".
    return RemoteEntry{slash == 0 ? "/" : dir->substr(0, slash), dir->substr(slash + 1)};
}

// Keeps the parsed path together with the listing row, so callers get the entry's folder flag and
// size without listing again.
struct FoundEntry
{
    RemoteEntry remote;
    PaneEntry entry;
};

// One disk command: the receiver mounted first, unmounted at the end whatever happened.
class DiskSession
{
public:
    DiskSession(std::string address, std::string device)
        : m_address(std::move(address)), m_device(std::move(device))
    {
    }
    // unmountDisk runs even when mount() failed or was never called, so every early return in a
    // command still ends with an unmount attempt.
    ~DiskSession() { unmountDisk(m_address, m_reachability); }
    DiskSession(const DiskSession&) = delete;
    DiskSession& operator=(const DiskSession&) = delete;

    bool mount()
    {
        // The spool folder must be ready before mounting, because its path is passed to mountDisk.
        if (!m_folder.ready(m_prompter))
            return false;
        // The result is kept so that df and put can read freeBytes later through mounted().
        m_mount = mountDisk(m_address, m_device, m_folder.path(), m_prompter, m_reachability);
        return m_mount.mounted;
    }

    // Each call asks the receiver again; no listing is cached in the session.
    std::optional<std::vector<PaneEntry>> list(const std::string& dir)
    {
        return listReceiverDirectory(m_address, dir, m_device, m_folder.path(), m_prompter,
                                     m_reachability);
    }

    // The entry a REMOTE argument names, or nullopt ("File not exist!" shown when the
    // listing worked but has no such entry).
    std::optional<FoundEntry> find(const std::string& text)
    {
        const auto remote = remoteEntry(text);
        // Text that names the root or an invalid path skips the lookup and falls through to the
        // "not exist" message.
        if (remote) {
            const auto entries = list(remote->dir);
            // When the listing itself fails, nothing is shown here.
            if (!entries)
                return std::nullopt;
            for (const auto& entry : *entries) {
                // Parent rows are skipped, so a name can never match the ".." row.
                if (!entry.isParent() && entry.name == remote->name)
                    return FoundEntry{*remote, entry};
            }
        }
        m_prompter.message(detailedMessage(Msg::FileNotExist, text));
        return std::nullopt;
    }

    CopyRequest request(const std::string& pcFolder, const std::string& dir, TransferList list,
                        OverwriteChoice overwrite) const
    {
        // Bundles the session's address and device with the caller's PC folder, receiver folder,
        // transfer list and overwrite choice.
        return {m_address, pcFolder, dir, m_device, std::move(list), overwrite};
    }

    const std::string& address() const { return m_address; }
    const MountResult& mounted() const { return m_mount; }
    const std::string& spoolFolder() const { return m_folder.path(); }
    TerminalPrompter& prompter() { return m_prompter; }
    Reachability& reachability() { return m_reachability; }
    SystemClock& clock() { return m_clock; }

private:
    std::string m_address;
    std::string m_device;
    PrivateFolder m_folder;
    TerminalPrompter m_prompter;
    IcmpReachability m_reachability;
    SystemClock m_clock;
    // Holds the default MountResult until mount() runs; freeBytes is optional and may stay empty
    // after a successful mount.
    MountResult m_mount;
};

// Splits "[--overwrite|--skip] SOURCE... TARGET" after ADDR DEVICE.
struct CopyArguments
{
    OverwriteChoice overwrite = OverwriteChoice::None;
    std::vector<std::string> sources;
    std::string target;
};

std::optional<CopyArguments> copyArguments(const std::vector<std::string>& args)
{
    CopyArguments parsed;
    // args[0] and args[1] are ADDR and DEVICE, so parsing starts at index 2.
    std::size_t i = 2;
    // Only the first argument after DEVICE is checked for a flag; a later "--skip" is taken as a
    // source name.
    if (i < args.size() && (args[i] == "--overwrite" || args[i] == "--skip")) {
        parsed.overwrite =
            args[i] == "--overwrite" ? OverwriteChoice::AllOverwrite : OverwriteChoice::AllSkip;
        ++i;
    }
    // At least one source and one target are needed. Example: {"ip","dev","--skip","a","dir"}
    // gives i = 3, sources {"a"} and target "dir".
    if (args.size() < i + 2)
        return std::nullopt;
    parsed.sources.assign(args.begin() + static_cast<long>(i), args.end() - 1);
    parsed.target = args.back();
    return parsed;
}

int disks(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usageError(kDisksUsage);
    TerminalPrompter prompter;
    PrivateFolder folder;
    if (!folder.ready(prompter))
        return 1;
    IcmpReachability reachability;
    // Lists disks without mounting, so no DiskSession is created here.
    const auto entries = readDiskList(args[0], folder.path(), prompter, reachability);
    if (!entries)
        return 1;
    for (const auto& entry : *entries)
        std::printf("%s\t%s\t%s\n", entry.label.c_str(), entry.size.c_str(), entry.device.c_str());
    return 0;
}

int ls(const std::vector<std::string>& args)
{
    if (args.size() != 2 && args.size() != 3)
        return usageError(kLsUsage);
    // The path is checked before any network access, so a bad DIR gives a usage error without
    // contacting the receiver.
    const auto dir = receiverDir(args.size() == 3 ? args[2] : "/");
    if (!dir)
        return usageError(kLsUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    const auto entries = session.list(*dir);
    if (!entries)
        return 1;
    for (const auto& entry : *entries) {
        // Prints one row per entry: 'd' for a folder or '-' for a file, then the size and the
        // name.
        if (!entry.isParent())
            std::printf("%c\t%" PRId64 "\t%s\n", entry.folder ? 'd' : '-', entry.size,
                        entry.name.c_str());
    }
    return 0;
}

int df(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageError(kDfUsage);
    DiskSession session(args[0], args[1]);
    // A mount that reports no free space counts as a failure.
    if (!session.mount() || !session.mounted().freeBytes)
        return 1;
    std::printf("%" PRId64 "\n", *session.mounted().freeBytes);
    return 0;
}

int get(const std::vector<std::string>& args)
{
    // Lives for the whole command, across every source.
    const InterruptCatcher interrupts;
    const auto parsed = copyArguments(args);
    if (!parsed)
        return usageError(kGetUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    std::error_code ec;
    // The target is made absolute and normalized and must already exist as a directory; it is
    // never created.
    const auto target = pathText(fs::absolute(localPath(parsed->target), ec).lexically_normal());
    if (ec || !fs::is_directory(localPath(target))) {
        session.prompter().message(detailedMessage(Msg::FileWriteError, parsed->target));
        return 1;
    }
    // A failing source clears this flag but does not stop the remaining sources.
    bool complete = true;
    for (const auto& source : parsed->sources) {
        const auto found = session.find(source);
        if (!found) {
            complete = false;
            continue;
        }
        const auto& remote = found->remote;
        TransferList list;
        if (found->entry.folder) {
            TerminalTransferSink walkSink;
            // A folder is walked on the receiver to build the list; refused entries make the
            // result incomplete, but the rest is still copied.
            const auto walk = walkReceiverFolders(
                {session.address(), session.spoolFolder(), remote.dir, {remote.name}}, walkSink,
                session.reachability());
            if (!walk.ok) {
                complete = false;
                continue;
            }
            complete = complete && walk.refused == 0;
            list = walk.list;
        } else {
            list.addFile(remote.name, found->entry.size);
        }
        TerminalTransferSink sink;
        // Copies from the entry's receiver folder into the local target, one source per call.
        const auto report = copyToPc(session.request(target, remote.dir, list, parsed->overwrite),
                                     sink, session.reachability(), session.clock());
        complete = complete && report.complete();
    }
    return complete ? 0 : 1;
}

int put(const std::vector<std::string>& args)
{
    const InterruptCatcher interrupts;
    const auto parsed = copyArguments(args);
    if (!parsed)
        return usageError(kPutUsage);
    const auto dir = receiverDir(parsed->target);
    if (!dir)
        return usageError(kPutUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    bool complete = true;
    // What the window refuses as "Disk full!" is refused here too, before anything is sent.
    auto freeBytes = session.mounted().freeBytes;
    for (const auto& source : parsed->sources) {
        std::error_code ec;
        const auto path = fs::absolute(localPath(source), ec).lexically_normal();
        const auto name = pathText(path.filename());
        const auto folder = pathText(path.parent_path());
        const auto status = fs::status(path, ec);
        // A path with an empty file name (the root, or one ending in a separator after
        // normalizing) or one that is neither a file nor a folder is reported and skipped.
        if (ec || name.empty() || !(fs::is_directory(status) || fs::is_regular_file(status))) {
            session.prompter().message(detailedMessage(Msg::FileOpenError, source));
            complete = false;
            continue;
        }
        TransferList list;
        if (fs::is_directory(status)) {
            TerminalTransferSink walkSink;
            const auto walk = walkPcFolders({folder, {name}}, walkSink);
            if (!walk.ok) {
                complete = false;
                continue;
            }
            complete = complete && walk.refused == 0;
            list = walk.list;
        } else {
            list.addFile(name, static_cast<std::int64_t>(fs::file_size(path, ec)));
        }
        // Example: with 500 bytes free, a 600-byte list is refused before anything is sent.
        if (freeBytes && list.totalBytes > *freeBytes) {
            session.prompter().message(diskFullText(static_cast<double>(list.totalBytes),
                                                    static_cast<double>(*freeBytes)));
            complete = false;
            continue;
        }
        TerminalTransferSink sink;
        const auto report = copyToReceiver(session.request(folder, *dir, list, parsed->overwrite),
                                           sink, session.reachability(), session.clock());
        complete = complete && report.complete();
        if (freeBytes)
            *freeBytes -= std::min(*freeBytes, list.totalBytes);
    }
    return complete ? 0 : 1;
}

int rm(const std::vector<std::string>& args)
{
    const InterruptCatcher interrupts;
    if (args.size() < 3)
        return usageError(kRmUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    bool complete = true;
    // Each REMOTE is looked up and deleted on its own, so one bad name does not stop the others.
    for (std::size_t i = 2; i < args.size(); ++i) {
        const auto found = session.find(args[i]);
        if (!found) {
            complete = false;
            continue;
        }
        TerminalTransferSink sink;
        // The listing row is passed along, so the delete knows whether the entry is a folder.
        const auto report = deleteOnReceiver({session.address(), found->remote.dir, {found->entry}},
                                             sink, session.reachability());
        complete = complete && report.ok && report.failed == 0;
    }
    return complete ? 0 : 1;
}

int mv(const std::vector<std::string>& args)
{
    if (args.size() != 4)
        return usageError(kMvUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    const auto found = session.find(args[2]);
    if (!found)
        return 1;
    // The parent folder is listed again so the new name can be checked against its sibling
    // entries; the current name is passed so it is not counted as a clash.
    const auto entries = session.list(found->remote.dir);
    if (!entries)
        return 1;
    const auto name = checkNewName(args[3], *entries, NameSide::Receiver, found->entry.name);
    if (!name) {
        session.prompter().message(name.failure());
        return 1;
    }
    // Renaming to the same name succeeds without contacting the receiver.
    if (*name == found->entry.name)
        return 0;
    if (const auto failure = renameOnReceiver(session.address(), found->remote.dir,
                                              found->entry.name, *name, session.reachability())) {
        session.prompter().message(*failure);
        return 1;
    }
    return 0;
}

int mkdir(const std::vector<std::string>& args)
{
    if (args.size() != 3)
        return usageError(kMkdirUsage);
    // A root or invalid REMOTEDIR is a usage error before anything is mounted.
    const auto remote = remoteEntry(args[2]);
    if (!remote)
        return usageError(kMkdirUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    const auto entries = session.list(remote->dir);
    if (!entries)
        return 1;
    // The requested name is checked against the existing entries of the parent folder before the
    // folder is created.
    const auto name = checkNewName(remote->name, *entries, NameSide::Receiver);
    if (!name) {
        session.prompter().message(name.failure());
        return 1;
    }
    if (const auto failure =
            makeFolderOnReceiver(session.address(), remote->dir, *name, session.reachability())) {
        session.prompter().message(*failure);
        return 1;
    }
    return 0;
}

int play(const std::vector<std::string>& args)
{
    if (args.size() != 3)
        return usageError(kPlayUsage);
    const auto remote = remoteEntry(args[2]);
    if (!remote)
        return usageError(kPlayUsage);
    DiskSession session(args[0], args[1]);
    if (!session.mount())
        return 1;
    SystemPlayerLauncher launcher;
    // Unlike rm and mv, the entry is not looked up first; the device text from args[1] is passed
    // on unchanged.
    const auto report = playFromReceiver({session.address(), args[1], remote->dir, remote->name},
                                         launcher, session.reachability());
    if (report.failure) {
        session.prompter().message(*report.failure);
        return 1;
    }
    return 0;
}

// The order of this table is the order in which disk commands appear in the help output.
constexpr Command kCommands[] = {
    {"disks", kDisksUsage, disks}, {"ls", kLsUsage, ls},          {"df", kDfUsage, df},
    {"get", kGetUsage, get},       {"put", kPutUsage, put},       {"rm", kRmUsage, rm},
    {"mv", kMvUsage, mv},          {"mkdir", kMkdirUsage, mkdir}, {"play", kPlayUsage, play},
};

} // namespace

std::span<const Command> diskCommands()
{
    return kCommands;
}

} // namespace tt::stbctl
