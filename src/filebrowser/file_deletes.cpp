/*
 * Deletes the selected pane rows, on the receiver over one connection or on the PC through
 * std::filesystem. deleteOnReceiver opens the connection with the sink's cancel check installed.
 * For each row it checks the path and name, for some files first asks the receiver for the file's
 * size, then sends `rm -rf` behind the command-start token and waits for the success token. A row
 * refused for its name or by the receiver shows a message, counts as failed, and the loop goes on.
 * A send or receive failure or a cancel ends the whole run through endDelete. deletePcRow handles
 * one row and returns the text to show instead of writing to a sink.
 */
#include "filebrowser/file_deletes.h"
#include "filebrowser/cancel_watch.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "base/transfer_sink.h"
#include "filebrowser/detailed_message.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

#include <filesystem>

namespace tt {
namespace {

// Every return of deleteOnReceiver passes here, so the sink is asked to close exactly once, with
// the same ok that goes into the report; a message, when given, is shown first.
DeleteReport endDelete(TransferSink& sink, DeleteReport report, bool ok,
                       MaybeFailure message = std::nullopt)
{
    if (message)
        sink.message(*message);
    report.ok = ok;
    sink.requestClose(ok);
    return report;
}

// Chooses the folder or the file wording for a row's failure message.
Msg failureOf(const PaneEntry& row)
{
    return row.folder ? Msg::DirectoryDeleteFailed : Msg::FileDeleteFailed;
}

} // namespace

DeleteReport deleteOnReceiver(const ReceiverDeleteRequest& request, TransferSink& sink,
                              Reachability& reachability, const LinkOptions& options)
{
    DeleteReport report;
    ReceiverConnection connection(options);
    CancelWatch watch(sink);
    // The cancel check is installed before open, so it is in place for the connect as well as for
    // every later command.
    connection.setInterruption(watch.check());
    if (auto error = connection.open(request.address, reachability))
        return endDelete(sink, report, false, error);
    for (const auto& row : request.rows) {
        // The parent row is never deleted and counts neither as deleted nor as failed.
        if (row.isParent())
            continue;
        // Checked between rows only: a cancel ends the run with no message and ok false, while
        // rows already deleted stay counted.
        if (watch.stop())
            return endDelete(sink, report, false);
        const auto path = receiverChildPath(request.receiverDir, row.name);
        // The full path goes between double quotes of a shell command. When the name itself is
        // unsafe the message names the row; otherwise it is the folder part that fails, and the
        // whole path is shown.
        if (!isShellSafe(path)) {
            sink.message(nameNotSupportedText(isShellSafe(row.name) ? path : row.name));
            ++report.failed;
            continue;
        }
        // Names such as "..", or ones holding "/", or on Windows a device name, are refused with
        // the ordinary delete-failed message.
        if (!isSafeListedName(row.name)) {
            sink.message(detailedMessage(failureOf(row), path));
            ++report.failed;
            continue;
        }
        // rm -rf of a name the receiver does not know succeeds: a listed file whose '?' may
        // stand for a control byte is asked for first, so it is never counted as deleted.
        if (!row.folder && row.size > 0 && mayHideControlBytes(row.name)) {
            if (auto error = connection.command(commandWith(token::kGetFileInfo, path)))
                return endDelete(sink, report, false, watch.unlessCancelled(error));
            const auto info = connection.receive();
            // A result of 0 is shown as a disconnect and a negative one as a receive error; either
            // ends the whole run, not only this row.
            if (info.result == 0)
                return endDelete(sink, report, false,
                                 watch.unlessCancelled(Failure(Msg::ServerDisconnected)));
            if (info.result < 0)
                return endDelete(sink, report, false,
                                 watch.unlessCancelled(Failure(Msg::RecvError)));
            // A size of zero or less means the receiver found no file under this name, so the row
            // is reported as unnamable and never reaches rm.
            if (leadingDecimal64(info.text) <= 0) {
                sink.message(unnamableText(row.name));
                ++report.failed;
                continue;
            }
        }
        // The path sits between double quotes, which is why it had to pass isShellSafe above.
        if (auto error =
                connection.command(std::string(token::kCommandStart) + "|rm -rf \"" + path + "\""))
            return endDelete(sink, report, false, watch.unlessCancelled(error));
        const auto reply = connection.receiveToken(token::kCommandSuccess);
        if (reply.result == 0)
            return endDelete(sink, report, false,
                             watch.unlessCancelled(Failure(Msg::ServerDisconnected)));
        if (reply.result < 0)
            return endDelete(sink, report, false, watch.unlessCancelled(Failure(Msg::RecvError)));
        // Any text other than the success token is a refusal of this row only; the next row
        // follows.
        if (reply.text != token::kCommandSuccess) {
            sink.message(detailedMessage(failureOf(row), path));
            ++report.failed;
            continue;
        }
        ++report.deleted;
    }
    // Reaching the end is ok even when rows failed; report.failed tells how many did.
    return endDelete(sink, report, true);
}

std::optional<std::string> deletePcRow(const std::string& pcFolder, const PaneEntry& row)
{
    std::string path = pcFolder;
    // A slash is added only when missing: "/" and "a" give "/a", "/x" and "a" give "/x/a".
    if (path.empty() || path.back() != '/')
        path += '/';
    path += row.name;
    // The path is built first but unused here; the parent row gives nullopt, which the caller
    // reads as success.
    if (row.isParent())
        return std::nullopt;
    // An unsafe name is refused before anything on disk is touched.
    if (!isSafeListedName(row.name))
        return detailedMessage(failureOf(row), path);
    std::error_code ec;
    if (row.folder) {
        // Symbolic links inside are removed, never followed.
        std::filesystem::remove_all(localPath(path), ec);
        if (ec)
            return detailedMessage(Msg::DirectoryDeleteFailed, path);
        return std::nullopt;
    }
    // remove gives false when nothing was there, and that is a failure too, as is any error code.
    if (!std::filesystem::remove(localPath(path), ec) || ec)
        return detailedMessage(Msg::FileDeleteFailed, path);
    return std::nullopt;
}

} // namespace tt
