#include "filebrowser/copy_runs.h"

#include "base/clock.h"
#include "base/conversions.h"
#include "base/file_io.h"
#include "base/message_format.h"
#include "base/working_folder.h"
#include "filebrowser/cancel_watch.h"
#include "filebrowser/detailed_message.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "filebrowser/transfer_progress.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace tt {
namespace {

namespace fs = std::filesystem;

// Receiver paths use "/"; PC paths on Windows also "\" (no listed name holds one there).
constexpr std::string_view kSeparators = kLocalSeparator == '/' ? "/" : "/\\";

constexpr std::chrono::milliseconds kSkipWait{100};

using File = FileHandle;

// name.part for writing, unbuffered: the receive buffer goes to the file as it came, in one
// write. A symbolic link of that name is never followed out of the folder.
class PartFile
{
public:
    explicit PartFile(const std::string& path) : m_fd(createFileForWriting(path)) {}
    ~PartFile() { close(); }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool write(const char* data, std::size_t size) { return writeAll(m_fd, data, size); }
    bool close()
    {
        if (m_fd < 0)
            return true;
        const bool closed = closeFile(m_fd);
        m_fd = -1;
        return closed;
    }

private:
    int m_fd;
};

// The components of path below base ("a/b" under base), each a plain name; nullopt when
// path is not below base or a component could leave it.
std::optional<std::vector<std::string>> componentsBelow(std::string_view path,
                                                        std::string_view base)
{
    if (!path.starts_with(base))
        return std::nullopt;
    auto rest = path.substr(base.size());
    if (kSeparators.find(base.back()) == std::string_view::npos) {
        if (rest.empty() || kSeparators.find(rest.front()) == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(1);
    }
    std::vector<std::string> parts;
    for (;;) {
        const auto slash = rest.find_first_of(kSeparators);
        const auto part = rest.substr(0, slash);
        if (!isSafeListedName(part))
            return std::nullopt;
        parts.emplace_back(part);
        if (slash == std::string_view::npos)
            return parts;
        rest.remove_prefix(slash + 1);
    }
}

// The note a failure carries when the half file it left behind could not be removed.
std::string partNotRemovedText(const std::string& shownPath)
{
    return messageText(Msg::FileDeleteFailed) + " " + shownPath;
}

std::string withNote(std::string text, const std::optional<std::string>& note)
{
    return note ? text + "\n\n" + *note : text;
}

std::string nameOf(std::string_view path)
{
    const auto slash = path.find_last_of(kSeparators);
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// One run's connection, overwrite mode and report, and how it ends.
struct Run
{
    Run(const CopyRequest& request, TransferSink& sink, Clock& clock, const LinkOptions& options)
        : request(request), sink(sink), clock(clock), options(options), connection(options),
          progress(sink, clock, request.list.totalBytes, request.list.fileCount),
          mode(request.overwrite)
    {
        // A receive the receiver is slow to answer, or a send it is slow to take, still
        // lets the user cancel.
        connection.setInterruption([this] {
            if (whileWaiting)
                whileWaiting();
            return stop();
        });
    }

    // True once the user confirmed "Cancel?", asked when the cancel button was pressed. The
    // rate pauses while the question is open.
    bool stop()
    {
        if (watch.cancelled() || !sink.cancelRequested())
            return watch.cancelled();
        progress.pause();
        const bool stopped = watch.stop();
        progress.resume();
        return stopped;
    }

    // The receiver connection with the run's own mount command.
    bool openAndMount(Reachability& reachability)
    {
        const auto error =
            tt::openAndMount(connection, request.address, request.mountArgument, reachability);
        if (error) {
            report.linkLost = true;
            sink.message(*error);
        }
        return !error;
    }

    CopyReport fail(std::optional<std::string> text = std::nullopt)
    {
        // A receive abandoned for a cancel fails, but the cancel is what happened.
        if (const auto shown = watch.unlessCancelled(std::move(text)))
            sink.message(*shown);
        if (!watch.cancelled())
            showNotCopied();
        connection.close();
        report.ok = false;
        sink.requestClose(false);
        return report;
    }

    CopyReport fail(const Failure& failure) { return fail(failure.text); }

    // The receiver went away: the window asks nothing more of it after this one message.
    CopyReport lost(std::string text)
    {
        // A receive abandoned for a cancel lost nothing.
        report.linkLost = !watch.cancelled();
        return fail(std::move(text));
    }

    // One message at the end listing the files that were not copied.
    void showNotCopied()
    {
        if (!report.notCopied.empty())
            sink.message(notCopiedText(report.notCopied));
    }

    CopyReport succeed()
    {
        showNotCopied();
        connection.close();
        progress.finish();
        report.ok = true;
        sink.requestClose(true);
        return report;
    }

    // A file that is not copied: shown (when there is a text), its listed size counted done.
    void fileFailed(const TransferItem& item, std::optional<std::string> text)
    {
        if (text)
            sink.message(*text);
        ++report.failed;
        report.notCopied.push_back(nameOf(item.path) + ": failed");
        progress.endFile(item.size, false);
    }

    enum class Decision { Replace, Leave };

    // The overwrite rule for one existing target, shared by the whole run.
    Decision decideOverwrite(const TransferItem& item, const std::string& shownPath)
    {
        if (mode == OverwriteChoice::None) {
            progress.pause();
            const auto answer = sink.askOverwrite(shownPath);
            progress.resume();
            if (!answer.yes) {
                ++report.declined;
                report.notCopied.push_back(nameOf(item.path) + ": not replaced");
                progress.endFile(item.size, false);
                return Decision::Leave;
            }
            mode = answer.choice;
        }
        if (mode == OverwriteChoice::AllSkip) {
            clock.sleepFor(kSkipWait);
            ++report.skipped;
            report.notCopied.push_back(nameOf(item.path) + ": skipped");
            progress.endFile(item.size, false);
            return Decision::Leave;
        }
        return Decision::Replace;
    }

    // A reply that failed: 0 bytes gives closedMessage, a failure or time-out "Recv error!".
    Failure replyFailure(const Reply& reply, Msg closedMessage)
    {
        return reply.result == 0 ? closedMessage : Msg::RecvError;
    }

    // "SIG_GET_FILE_INFO|path": the size the receiver gives, 0 or less when there is no
    // such file.
    Result<std::int64_t> remoteSize(const std::string& path)
    {
        if (auto error = connection.command(commandWith(token::kGetFileInfo, path)))
            return *error;
        const auto info = connection.receive();
        if (info.result <= 0)
            return replyFailure(info, Msg::DataError);
        return leadingDecimal64(info.text);
    }

    enum class Removal { Removed, Refused, LinkFailed };

    // "SIG_COMMAND_START|rm -f "path"" on a connection: done, refused by the receiver, or
    // not asked because the connection failed.
    static Removal removeOn(ReceiverConnection& on, const std::string& path)
    {
        if (on.command(std::string(token::kCommandStart) + "|rm -f \"" + path + "\""))
            return Removal::LinkFailed;
        const auto removed = on.receiveToken(token::kCommandSuccess);
        if (removed.result <= 0)
            return Removal::LinkFailed;
        return removed.text == token::kCommandSuccess ? Removal::Removed : Removal::Refused;
    }

    // Removes the .part of a file that was not sent whole: on the run's connection while it
    // is still in step, else (a file cut off mid-way closes it, as the protocol cannot abort
    // one) over a new connection. When that fails the .part stays, and the returned note
    // names it, to go with the failure that caused it.
    std::optional<std::string> removePart(const std::string& part, bool connectionInStep,
                                          Reachability& reachability)
    {
        Removal removal = Removal::LinkFailed;
        if (connectionInStep)
            removal = removeOn(connection, part);
        // A connection the receiver closed after a short reply is tried again on a new one.
        if (removal == Removal::LinkFailed) {
            // A reset drops what is still queued: a receiver taking it slowly would first
            // take it all, and the new connection would wait behind it.
            connection.abort();
            ReceiverConnection fresh(options);
            if (!tt::openAndMount(fresh, request.address, request.mountArgument, reachability))
                removal = removeOn(fresh, part);
            fresh.close();
        }
        if (removal == Removal::Removed)
            return std::nullopt;
        return partNotRemovedText(part.substr(kMountPoint.size()));
    }

    const CopyRequest& request;
    TransferSink& sink;
    Clock& clock;
    const LinkOptions& options;
    ReceiverConnection connection;
    TransferProgress progress;
    OverwriteChoice mode;
    CopyReport report;
    CancelWatch watch{sink};
    // Called while a send or receive waits (the bar follows the bytes the receiver takes).
    std::function<void()> whileWaiting;
};

// Clears the run's wait hook when the file that set it is over.
struct WaitHook
{
    WaitHook(Run& run, std::function<void()> hook) : run(run)
    {
        run.whileWaiting = std::move(hook);
    }
    ~WaitHook() { run.whileWaiting = nullptr; }
    WaitHook(const WaitHook&) = delete;
    WaitHook& operator=(const WaitHook&) = delete;
    Run& run;
};

// What the system may queue for sending on an upload, and the piece sent at a time: the bar
// then moves with the bytes the receiver took, and a cancel is asked between pieces.
constexpr int kSendQueue = 64 * 1024;
constexpr std::size_t kSendPiece = 64 * 1024;

std::size_t bufferSize(const LinkOptions& options)
{
    return std::max(options.rawReadBuffer, kReceiveChunk);
}

} // namespace

namespace {

// Control bytes of a name written as escapes, so that one entry stays one line.
std::string escapedControls(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (u < 0x20 || u == 0x7f)
            out += format("\\x%02X", u);
        else
            out += c;
    }
    return out;
}

} // namespace

std::string notCopiedText(const std::vector<std::string>& notCopied)
{
    if (notCopied.empty())
        return {};
    constexpr std::size_t kListed = 20;
    std::string text =
        messageText(Msg::FilesNotCopied) + "\n\n" +
        fillFormat(notCopied.size() == 1 ? kOneFileNotCopiedFormat : kFilesNotCopiedFormat,
                   {std::to_string(notCopied.size())});
    for (std::size_t i = 0; i < notCopied.size() && i < kListed; ++i) {
        text += '\n';
        text += escapedControls(notCopied[i]);
    }
    if (notCopied.size() > kListed) {
        text += '\n';
        text += fillFormat(kMoreNotListedFormat, {std::to_string(notCopied.size() - kListed)});
    }
    return text;
}

CopyReport copyToPc(const CopyRequest& request, TransferSink& sink, Reachability& reachability,
                    Clock& clock, const LinkOptions& options)
{
    Run run(request, sink, clock, options);
    if (!run.openAndMount(reachability))
        return run.fail();
    run.progress.start();

    const std::string pcRoot = withoutTrailingSlash(request.pcFolder);
    const std::string receiverBase = receiverFolderPath(request.receiverDir);
    std::vector<char> buffer(bufferSize(options));

    for (const auto& item : request.list.items) {
        if (run.stop())
            return run.fail();
        // Where the item goes on the PC: a bare name in the PC folder, a walked path below
        // the receiver folder at the same place below the PC folder, never anywhere else.
        std::optional<std::vector<std::string>> parts;
        if (item.path.starts_with("/"))
            parts = componentsBelow(item.path, receiverBase);
        else if (isSafeListedName(item.path))
            parts = std::vector<std::string>{item.path};
        std::string local = pcRoot;
        if (parts) {
            for (const auto& part : *parts)
                local = joinPath(local, part);
        }

        if (item.folder) {
            if (!parts) {
                sink.message(detailedMessage(Msg::DataError, item.path));
                continue;
            }
            std::error_code ec;
            fs::create_directories(localPath(local), ec);
            continue;
        }

        const std::string name = nameOf(item.path);
        run.progress.beginFile(name, item.size);
        if (!parts) {
            run.fileFailed(item, detailedMessage(Msg::DataError, item.path));
            continue;
        }
        std::error_code ec;
        const auto status = fs::symlink_status(localPath(local), ec);
        if (fs::exists(status)) {
            // A folder is never replaced by a file.
            if (fs::is_directory(status)) {
                run.fileFailed(item, detailedMessage(Msg::FileWriteError, local));
                continue;
            }
            if (run.decideOverwrite(item, local) == Run::Decision::Leave)
                continue;
        }

        const std::string receiverPath = item.path.starts_with("/")
                                             ? item.path
                                             : receiverChildPath(request.receiverDir, item.path);
        if (!isCommandSafe(receiverPath)) {
            run.fileFailed(item, nameNotSupportedText(isCommandSafe(name) ? receiverPath : name));
            continue;
        }
        const auto remote = run.remoteSize(receiverPath);
        if (!remote)
            return run.lost(remote.failure().text);
        const std::int64_t size = *remote;
        if (size <= 0) {
            run.fileFailed(item, mayHideControlBytes(name)
                                     ? unnamableText(name)
                                     : detailedMessage(Msg::FileNotExist, name));
            continue;
        }

        // The bytes go to name.part; the target is replaced only by a complete file.
        const std::string part = local + ".part";
        PartFile file(part);
        if (!file.isOpen()) {
            run.fileFailed(item, detailedMessage(Msg::FileWriteError, local));
            continue;
        }
        if (auto error = run.connection.command(commandWith(token::kGetFileStart, receiverPath))) {
            file.close();
            removeFile(part);
            return run.lost(error->text);
        }

        std::int64_t received = 0;
        long long last = 1;
        bool cancelled = false;
        bool written = true;
        while (received < size) {
            // Large reads never reach the end; the read that can asks for 1023 bytes, so
            // bytes beyond the announced size show up exactly as with 1023-byte reads.
            const std::int64_t remaining = size - received;
            std::size_t ask = kReceiveChunk;
            if (remaining > static_cast<std::int64_t>(kReceiveChunk))
                ask = static_cast<std::size_t>(std::min<std::int64_t>(
                    static_cast<std::int64_t>(buffer.size()), remaining - 1));
            last = run.connection.receiveBytes(buffer.data(), ask);
            if (last <= 0)
                break;
            received += last;
            run.progress.update(received, size);
            if (run.stop()) {
                cancelled = true;
                break;
            }
            if (written && !file.write(buffer.data(), static_cast<std::size_t>(last)))
                written = false;
        }
        written = file.close() && written;

        // Cancelled between two reads, or while a read waited for the receiver.
        if (cancelled || run.watch.cancelled()) {
            removeFile(part);
            return run.fail();
        }
        if (last <= 0) {
            // A cut or stalled download leaves no half file; the target is untouched.
            std::string text =
                detailedMessage(last == 0 ? Msg::ServerDisconnected : Msg::RecvError, local);
            if (!removeFile(part))
                text += "\n\n" + partNotRemovedText(part);
            return run.lost(text);
        }
        if (!written) {
            removeFile(part);
            run.fileFailed(item, detailedMessage(Msg::FileWriteError, local));
            continue;
        }
        if (received != size) {
            removeFile(part);
            run.fileFailed(item, detailedMessage(Msg::DataError, local));
            continue;
        }
        fs::rename(localPath(part), localPath(local), ec);
        if (ec) {
            removeFile(part);
            run.fileFailed(item, detailedMessage(Msg::FileWriteError, local));
            continue;
        }
        ++run.report.copied;
        run.progress.endFile(received, true);
    }
    return run.succeed();
}

CopyReport copyToReceiver(const CopyRequest& request, TransferSink& sink,
                          Reachability& reachability, Clock& clock, const LinkOptions& options)
{
    Run run(request, sink, clock, options);
    if (!run.openAndMount(reachability))
        return run.fail();
    run.connection.limitSendBuffer(kSendQueue);
    run.progress.start();

    const std::string pcRoot = withoutTrailingSlash(request.pcFolder);
    const std::string receiverBase = withoutTrailingSlash(receiverFolderPath(request.receiverDir));
    std::string current = receiverBase;
    // A folder that could not be made: nothing below it is sent.
    std::optional<std::string> refusedFolder;
    std::vector<char> buffer(bufferSize(options));

    for (const auto& item : request.list.items) {
        if (run.stop())
            return run.fail();
        if (refusedFolder && item.path.starts_with(*refusedFolder + "/")) {
            if (!item.folder) {
                run.progress.beginFile(nameOf(item.path), item.size);
                run.fileFailed(item, std::nullopt);
            }
            continue;
        }
        refusedFolder.reset();

        if (item.folder) {
            const auto parts = componentsBelow(item.path, pcRoot);
            std::string folder = receiverBase;
            bool safe = parts.has_value();
            if (parts) {
                for (const auto& part : *parts) {
                    folder = joinPath(folder, part);
                    safe = safe && isShellSafe(part);
                }
            }
            if (!safe) {
                // A name the receiver's shell could misread is never sent; say which.
                std::string bad;
                for (const auto& part : parts.value_or(std::vector<std::string>{})) {
                    if (bad.empty() && !isShellSafe(part))
                        bad = part;
                }
                sink.message(bad.empty() ? detailedMessage(Msg::Error, item.path)
                                         : nameNotSupportedText(bad));
                refusedFolder = item.path;
                continue;
            }
            if (auto error = run.connection.command(std::string(token::kCommandStart) +
                                                    "|mkdir \"" + folder + "\""))
                return run.fail(error->text);
            if (auto error = run.connection.expectToken(
                    token::kCommandSuccess, {Msg::DataError, Msg::RecvError, Msg::Error}))
                return run.fail(error->text);
            current = folder;
            continue;
        }

        const bool walked = item.path.starts_with(joinPath(pcRoot, ""));
        const std::string name = walked ? nameOf(item.path) : item.path;
        run.progress.beginFile(name, item.size);
        const std::string local = walked ? item.path : joinPath(pcRoot, item.path);
        const std::string receiverPath = joinPath(current, name);
        if (!isShellSafe(receiverPath + ".part")) {
            run.fileFailed(item, nameNotSupportedText(isShellSafe(name) ? receiverPath : name));
            continue;
        }
        if (!isSafeListedName(name)) {
            run.fileFailed(item, detailedMessage(Msg::SendError, local));
            continue;
        }

        // The bytes go to name.part; only the final mv replaces an existing target.
        const std::string part = receiverPath + ".part";
        const auto existing = run.remoteSize(receiverPath);
        if (!existing)
            return run.lost(existing.failure().text);
        if (*existing > 0 && run.decideOverwrite(item, receiverPath.substr(kMountPoint.size())) ==
                                 Run::Decision::Leave)
            continue;

        File file = openRegularFile(local);
        if (!file) {
            run.fileFailed(item, detailedMessage(Msg::FileOpenError, local));
            continue;
        }
        const std::int64_t size = std::max<std::int64_t>(0, item.size);
        if (auto error = run.connection.command(std::string(token::kSetFileStart) + "|" + part +
                                                "|" + std::to_string(size)))
            return run.lost(error->text);
        const std::string ok = token::kSetFileOk;
        const auto accepted = run.connection.receiveToken(ok);
        if (accepted.result <= 0) {
            // The receiver may have created the .part before it stopped answering.
            const auto note = run.removePart(part, false, reachability);
            return run.lost(withNote(run.replyFailure(accepted, Msg::DataError).text, note));
        }
        // With nothing to send, the receiver's two acknowledgements may come as one read.
        const bool bothAcknowledged = size == 0 && accepted.text == ok + ok;
        if (accepted.text != ok && !bothAcknowledged) {
            const auto note = run.removePart(part, true, reachability);
            run.fileFailed(item, withNote(messageText(Msg::SendError), note));
            continue;
        }

        std::int64_t sent = 0;
        std::int64_t shown = 0;
        // The bar counts what the receiver took, not what waits in the send queue; it also
        // moves while the last bytes drain before the receiver's final reply.
        const WaitHook hook(run, [&] {
            const long long unsent = run.connection.unsentBytes();
            const std::int64_t taken =
                unsent < 0 ? sent : sent - std::min<std::int64_t>(unsent, sent);
            if (taken > shown) {
                shown = taken;
                run.progress.update(taken, size);
            }
        });
        bool sendFailed = false;
        bool cancelled = false;
        while (sent < size) {
            const auto ask = static_cast<std::size_t>(std::min<std::int64_t>(
                static_cast<std::int64_t>(std::min(buffer.size(), kSendPiece)), size - sent));
            const auto n = std::fread(buffer.data(), 1, ask, file.get());
            if (n == 0)
                break;
            if (run.connection.sendBytes(buffer.data(), n) != static_cast<long long>(n)) {
                sendFailed = true;
                break;
            }
            sent += static_cast<std::int64_t>(n);
            run.whileWaiting();
            if (run.stop()) {
                cancelled = true;
                break;
            }
        }
        // A send abandoned for a cancel failed because of the cancel.
        cancelled = cancelled || run.watch.cancelled();
        // A file that grew since it was listed still has bytes: it was not sent whole.
        const bool longer =
            !sendFailed && !cancelled && sent == size && std::fgetc(file.get()) != EOF;
        file.reset();
        // A file cut off mid-way leaves the connection out of step: the .part goes over a
        // new one.
        if (cancelled || sendFailed || sent != size || longer) {
            const auto note = run.removePart(part, false, reachability);
            if (cancelled) {
                // The cancel itself is not reported, but a half file left behind is.
                if (note)
                    sink.message(*note);
                return run.fail();
            }
            if (sendFailed)
                return run.lost(withNote(messageText(Msg::ServerDisconnected), note));
            return run.fail(withNote(detailedMessage(Msg::SendError, local), note));
        }
        if (!bothAcknowledged) {
            // Waited for as long as the receiver still takes the last bytes, and cancellable.
            const auto stored = run.connection.receiveToken(ok);
            if (stored.result <= 0) {
                const auto note = run.removePart(part, false, reachability);
                if (run.watch.cancelled()) {
                    if (note)
                        sink.message(*note);
                    return run.fail();
                }
                return run.lost(withNote(run.replyFailure(stored, Msg::DataError).text, note));
            }
            if (stored.text != ok) {
                const auto note = run.removePart(part, true, reachability);
                return run.fail(withNote(detailedMessage(Msg::SendError, local), note));
            }
        }
        if (auto error = run.connection.command(std::string(token::kCommandStart) + "|mv -f \"" +
                                                part + "\" \"" + receiverPath + "\"")) {
            const auto note = run.removePart(part, false, reachability);
            return run.lost(withNote(error->text, note));
        }
        const auto moved = run.connection.receiveToken(token::kCommandSuccess);
        if (moved.result <= 0) {
            const auto note = run.removePart(part, false, reachability);
            return run.lost(withNote(run.replyFailure(moved, Msg::DataError).text, note));
        }
        if (moved.text != token::kCommandSuccess) {
            const auto note = run.removePart(part, true, reachability);
            run.fileFailed(item, withNote(detailedMessage(Msg::FileOverwriteError,
                                                          receiverPath.substr(kMountPoint.size())),
                                          note));
            continue;
        }
        ++run.report.copied;
        run.progress.endFile(size, true);
    }
    return run.succeed();
}

} // namespace tt
