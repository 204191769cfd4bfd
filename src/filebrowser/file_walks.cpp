/*
 * Builds the transfer list for copying whole folders: each selected folder and every folder below
 * it, each followed by its files and their sizes, read from the receiver or from the PC. On the
 * receiver one connection is opened. For each selected folder a du command's reply is spooled to a
 * file in the PC folder, and then each folder du printed is listed through the disk-file-info
 * request. Unsafe names and refused paths are shown and counted in result.refused while the walk
 * goes on. A connection or data failure, or a cancel, ends the walk through endWalk. The PC walk
 * first collects every folder recursively, then lists each one's files.
 */
#include "filebrowser/file_walks.h"
#include "filebrowser/cancel_watch.h"

#include "base/transfer_sink.h"
#include "base/working_folder.h"
#include "filebrowser/detailed_message.h"
#include "filebrowser/du_parser.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "filebrowser/spooled_reply.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"
#include "platform/local_folder.h"

namespace tt {
namespace {

// Every return of both walks passes here, so requestClose is called once, with the same ok the
// result carries.
WalkResult endWalk(TransferSink& sink, WalkResult result, bool ok,
                   std::optional<std::string> text = std::nullopt)
{
    if (text)
        sink.message(*text);
    result.ok = ok;
    sink.requestClose(ok);
    return result;
}

// The folder and every folder below it, depth first, parents first, in the order the PC
// pane shows them; what the pane leaves out (dot names, links) is not descended into.
void collectFolders(const std::string& folder, std::vector<std::string>& out)
{
    // Pushed before recursing, so a parent precedes its subfolders: a holding b and c gives a,
    // a/b, everything under a/b, then a/c.
    out.push_back(folder);
    // No depth limit is kept; the recursion goes as deep as the folder tree.
    for (const auto& entry : listLocalFolder(folder, false).folders)
        collectFolders(joinPath(folder, entry.name), out);
}

} // namespace

WalkResult walkReceiverFolders(const ReceiverWalkRequest& request, TransferSink& sink,
                               Reachability& reachability, const LinkOptions& options)
{
    WalkResult result;
    ReceiverConnection connection(options);
    CancelWatch watch(sink);
    connection.setInterruption(watch.check());
    if (auto error = connection.open(request.address, reachability))
        return endWalk(sink, result, false, watch.unlessCancelled(error->text));

    for (const auto& name : request.folders) {
        if (watch.stop())
            return endWalk(sink, result, false);
        const auto folder = receiverChildPath(request.receiverDir, name);
        // The message names the row when its own name is unsafe, and otherwise the whole path,
        // whose folder part is then at fault.
        if (!isShellSafe(folder)) {
            sink.message(nameNotSupportedText(isShellSafe(name) ? folder : name));
            ++result.refused;
            continue;
        }
        if (!isSafeListedName(name)) {
            sink.message(detailedMessage(Msg::Error, folder));
            ++result.refused;
            continue;
        }
        // A fresh reader per selected folder, fed by the spooled reply below.
        DuReader du(folder);
        if (auto error =
                connection.command(std::string(token::kCommandStart) + "|du \"" + folder + "\""))
            return endWalk(sink, result, false, watch.unlessCancelled(error->text));
        // The reply is spooled to DiskTreeInfo.txt in the PC folder, and its lines are fed to du;
        // it is given the tokens that end the reply and the message for bad data.
        if (auto error = receiveSpooledReply(
                connection, request.pcFolder, "DiskTreeInfo.txt",
                {token::kCommandSuccess, token::kCommandError, Msg::DataError}, du))
            return endWalk(sink, result, false, watch.unlessCancelled(error->text));
        // A du reply that stopped before its end ends the walk as bad data, instead of going on
        // with part of the tree.
        if (!du.ended())
            return endWalk(sink, result, false, watch.unlessCancelled(messageText(Msg::DataError)));
        // Paths the du reader refused are shown one by one; the walk goes on with the rest.
        for (const auto& path : du.refusedPaths()) {
            sink.message(detailedMessage(Msg::DataError, path));
            ++result.refused;
        }

        for (const auto& path : du.folders()) {
            if (watch.stop())
                return endWalk(sink, result, false);
            // Each du path comes from the receiver's output, not from the pane, so it is checked
            // again before it goes into a request.
            if (!isCommandSafe(path)) {
                sink.message(detailedMessage(Msg::DataError, path));
                ++result.refused;
                continue;
            }
            if (auto error = connection.command(commandWith(token::kGetDiskFileInfo, path)))
                return endWalk(sink, result, false, watch.unlessCancelled(error->text));
            ListingReader listing;
            if (auto error = receiveSpooledReply(
                    connection, request.pcFolder, "DiskFileInfo.txt",
                    {token::kDiskFileInfoEnd, token::kDiskFileInfoError, Msg::UsbMemoryInfoError},
                    listing))
                return endWalk(sink, result, false, watch.unlessCancelled(error->text));
            // All unsafe file names of this folder are shown in one message, and each one is
            // counted.
            if (!listing.refusedNames().empty()) {
                sink.message(leftOutText(listing.refusedNames()));
                result.refused += static_cast<int>(listing.refusedNames().size());
            }
            // The folder item goes in before its files, so each folder precedes its own files in
            // the list.
            result.list.addFolder(path);
            for (const auto& file : listing.files())
                result.list.addFile(path + "/" + file.name, file.size);
            // Checked after the rows are added: a listing cut short still adds what arrived, then
            // ends the walk with a data error.
            if (!listing.ended())
                return endWalk(sink, result, false,
                               watch.unlessCancelled(messageText(Msg::DataError)));
        }
    }
    return endWalk(sink, result, true);
}

WalkResult walkPcFolders(const PcWalkRequest& request, TransferSink& sink)
{
    WalkResult result;
    const std::string root = withoutTrailingSlash(request.pcFolder);
    std::vector<std::string> folders;
    for (const auto& name : request.folders) {
        // A cancel is seen only here and between listed folders; collecting one selected name's
        // tree runs to its end first.
        if (stopRequested(sink))
            return endWalk(sink, result, false);
        // Counted as refused but, unlike on the receiver, shown with no message.
        if (!isSafeListedName(name)) {
            ++result.refused;
            continue;
        }
        collectFolders(joinPath(root, name), folders);
    }
    // All folders were collected first, so the list holds them depth first, each followed by its
    // own files.
    for (const auto& folder : folders) {
        if (stopRequested(sink))
            return endWalk(sink, result, false);
        result.list.addFolder(folder);
        for (const auto& file : listLocalFolder(folder, false).files)
            result.list.addFile(joinPath(folder, file.name), static_cast<std::int64_t>(file.size));
    }
    return endWalk(sink, result, true);
}

} // namespace tt
