/*
 * Runs the receiver exchanges behind the disk list, mounting, unmounting, folder listing and free
 * space. Text exchanges go through readTextReply, which opens a fresh connection, sends one
 * command and spools the reply into a reader whose ended() confirms the end line arrived;
 * readTextStream adds showing the error. openAndMount is shared by mountDisk and the listing
 * retry, and listReceiverDirectory mounts again once when its listing is refused.
 */
#include "filebrowser/disk_exchanges.h"

#include "base/prompter.h"
#include "base/reachability.h"
#include "filebrowser/detailed_message.h"
#include "filebrowser/df_parser.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "filebrowser/spooled_reply.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

namespace tt {
namespace {

// A whole text exchange: the reply spooled into the folder, read back line by line into
// the reader, which must have met its end line ("Data error!" when not).
template <class Reader>
LinkError readTextReply(const std::string& address, const std::string& command,
                        const std::string& folder, const char* stem, const StreamTokens& tokens,
                        Reader& reader, Reachability& reachability, const LinkOptions& options)
{
    ReceiverConnection connection(options);
    LinkError error = connection.open(address, reachability);
    if (!error)
        error = connection.command(command);
    if (!error)
        error = receiveSpooledReply(connection, folder, stem, tokens, reader);
    // A reply that stopped before the reader's end line is reported as a data error rather than
    // passed on as a short but successful result.
    if (!error && !reader.ended())
        error = Msg::DataError;
    return error;
}

// The same, its failure shown; false then.
template <class Reader>
bool readTextStream(const std::string& address, const std::string& command,
                    const std::string& folder, const char* stem, const StreamTokens& tokens,
                    Reader& reader, Prompter& prompter, Reachability& reachability,
                    const LinkOptions& options)
{
    const auto error =
        readTextReply(address, command, folder, stem, tokens, reader, reachability, options);
    if (error)
        prompter.message(*error);
    return !error;
}

} // namespace

std::optional<std::vector<DiskEntry>> readDiskList(const std::string& address,
                                                   const std::string& workingFolder,
                                                   Prompter& prompter, Reachability& reachability,
                                                   const LinkOptions& options)
{
    DiskTableReader reader;
    // The end token, error token and message listed here are what receiveSpooledReply checks this
    // reply against.
    if (!readTextStream(address, token::kGetDiskInfo, workingFolder, "DiskInfo.txt",
                        {token::kDiskInfoEnd, token::kDiskInfoError, Msg::UsbMemoryInfoError},
                        reader, prompter, reachability, options))
        return std::nullopt;
    // A table that ended properly but held no disk lines still counts as a failure, so callers
    // never get an empty list.
    if (reader.entries().empty()) {
        prompter.message(Msg::NoUsbMemoryConnected);
        return std::nullopt;
    }
    return reader.entries();
}

LinkError openAndMount(ReceiverConnection& connection, const std::string& address,
                       const std::string& mountArgument, Reachability& reachability)
{
    LinkError error = connection.open(address, reachability);
    // The check runs only after the connection opened, so an argument that fails isCommandSafe is
    // reported as a connect error and is never sent.
    if (!error && !isCommandSafe(mountArgument))
        error = Msg::UsbMemoryConnectError;
    if (!error)
        error = connection.command(commandWith(token::kMountStart, mountArgument));
    if (!error)
        error =
            connection.expectToken(token::kMountSuccess, {Msg::ServerDisconnected, Msg::RecvError,
                                                          Msg::UsbMemoryConnectError});
    return error;
}

MountResult mountDisk(const std::string& address, const std::string& mountArgument,
                      const std::string& pcFolder, Prompter& prompter, Reachability& reachability,
                      const LinkOptions& options)
{
    MountResult result;
    {
        ReceiverConnection connection(options);
        if (const auto error = openAndMount(connection, address, mountArgument, reachability)) {
            prompter.message(*error);
            return result;
        }
    }
    // Mounted is set before the free-space read, so a failed df still leaves mounted true with
    // freeBytes nullopt.
    result.mounted = true;
    result.freeBytes =
        readFreeSpace(address, mountArgument, pcFolder, prompter, reachability, options);
    return result;
}

void unmountDisk(const std::string& address, Reachability& reachability, const LinkOptions& options)
{
    ReceiverConnection connection(options);
    // A failed open returns silently; the end command is sent without waiting for any reply.
    if (connection.open(address, reachability))
        return;
    connection.sendCommand(token::kMountEnd);
}

std::optional<std::vector<PaneEntry>>
listReceiverDirectory(const std::string& address, const std::string& receiverDir,
                      const std::string& mountArgument, const std::string& pcFolder,
                      Prompter& prompter, Reachability& reachability, const LinkOptions& options)
{
    // A receiver path that fails isCommandSafe is shown with the path as its detail and never
    // sent.
    const auto path = receiverFolderPath(receiverDir);
    if (!isCommandSafe(path)) {
        prompter.message(detailedMessage(Msg::UsbMemoryInfoError, path));
        return std::nullopt;
    }
    const auto command = commandWith(token::kGetDiskFileInfo, path);
    const StreamTokens tokens{token::kDiskFileInfoEnd, token::kDiskFileInfoError,
                              Msg::UsbMemoryInfoError};
    ListingReader reader;
    auto error = readTextReply(address, command, pcFolder, "DiskFileInfo.txt", tokens, reader,
                               reachability, options);
    // The receiver refuses listings while its partition is not mounted: after it restarted,
    // or after another program unmounted it. Mounted again once, the listing is asked again.
    if (error && error->message == Msg::UsbMemoryInfoError && !mountArgument.empty()) {
        ReceiverConnection connection(options);
        // openAndMount gives no error on success; the connection is closed at once so the retried
        // listing opens its own, and the reader is reset so nothing from the refused attempt is
        // kept.
        if (!openAndMount(connection, address, mountArgument, reachability)) {
            connection.close();
            reader = ListingReader();
            error = readTextReply(address, command, pcFolder, "DiskFileInfo.txt", tokens, reader,
                                  reachability, options);
        }
    }
    // When the remount failed, the first listing error is the one shown.
    if (error) {
        prompter.message(*error);
        return std::nullopt;
    }
    std::vector<PaneEntry> entries;
    // The extra slot is for the parent row, added for every folder except the root "/".
    entries.reserve(reader.folders().size() + reader.files().size() + 1);
    if (receiverDir != "/")
        entries.push_back(PaneEntry::parent());
    entries.insert(entries.end(), reader.folders().begin(), reader.folders().end());
    entries.insert(entries.end(), reader.files().begin(), reader.files().end());
    // Names the listing reader refused are shown in one message, but the listing is still
    // returned.
    if (!reader.refusedNames().empty())
        prompter.message(leftOutText(reader.refusedNames()));
    return entries;
}

std::optional<std::int64_t> readFreeSpace(const std::string& address,
                                          const std::string& mountArgument,
                                          const std::string& pcFolder, Prompter& prompter,
                                          Reachability& reachability, const LinkOptions& options)
{
    // The command is built first but sent only when isShellSafe accepts the argument, since the
    // argument is placed unquoted after "df ".
    const auto command = std::string(token::kCommandStart) + "|df " + mountArgument;
    if (!isShellSafe(mountArgument)) {
        prompter.message(Msg::UsbMemoryFreeSpaceError);
        return std::nullopt;
    }
    DfReader reader(mountArgument);
    if (!readTextStream(
            address, command, pcFolder, "DiskFreeSpaceInfo.txt",
            {token::kCommandSuccess, token::kCommandError, Msg::UsbMemoryFreeSpaceError}, reader,
            prompter, reachability, options))
        return std::nullopt;
    // This is 0 when no df line began with the mount argument.
    return reader.freeBytes();
}

} // namespace tt
