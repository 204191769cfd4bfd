#include "filebrowser/file_walks.h"

#include "base/transfer_sink.h"
#include "filebrowser/detailed_message.h"
#include "filebrowser/du_parser.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "filebrowser/spooled_lines.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace tt {
namespace {

namespace fs = std::filesystem;

WalkResult endWalk(TransferSink& sink, WalkResult result, bool ok,
                   std::optional<std::string> text = std::nullopt)
{
    if (text)
        sink.message(*text);
    result.ok = ok;
    sink.requestClose(ok);
    return result;
}

// The folder's entries as the PC pane shows them: no dot names, no symbolic links; files
// only with the owner's write bit (else read-only). Sorted by name, so walks repeat.
struct LocalEntries
{
    std::vector<std::string> folders;
    std::vector<std::pair<std::string, std::int64_t>> files;
};

LocalEntries localEntries(const std::string& folder)
{
    LocalEntries entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        struct stat st
        {
        };
        if (::lstat(it->path().c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            entries.folders.push_back(name);
        else if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR))
            entries.files.emplace_back(name, static_cast<std::int64_t>(st.st_size));
    }
    std::sort(entries.folders.begin(), entries.folders.end());
    std::sort(entries.files.begin(), entries.files.end());
    return entries;
}

void collectFolders(const std::string& folder, std::vector<std::string>& out)
{
    out.push_back(folder);
    for (const auto& name : localEntries(folder).folders)
        collectFolders(folder + "/" + name, out);
}

} // namespace

WalkResult walkReceiverFolders(const ReceiverWalkRequest& request, TransferSink& sink,
                               Reachability& reachability, const LinkOptions& options)
{
    WalkResult result;
    ReceiverConnection connection(options);
    if (auto error = connection.open(request.address, reachability))
        return endWalk(sink, result, false, error->text);

    for (const auto& name : request.folders) {
        if (stopRequested(sink))
            return endWalk(sink, result, false);
        const auto folder = receiverChildPath(request.receiverDir, name);
        if (!isSafeListedName(name) || !isShellSafe(folder)) {
            sink.message(detailedMessage(Msg::Error, folder));
            ++result.refused;
            continue;
        }
        DuReader du(folder);
        {
            if (auto error = connection.command(std::string(token::kCommandStart) + "|du \"" +
                                                folder + "\""))
                return endWalk(sink, result, false, error->text);
            const SpoolFile spool(request.pcFolder, "DiskTreeInfo.txt");
            if (!spool.created())
                return endWalk(sink, result, false, messageText(Msg::FileWriteError));
            if (auto error = connection.receiveTextStream(spool.path(), token::kCommandSuccess,
                                                          token::kCommandError, Msg::DataError))
                return endWalk(sink, result, false, error->text);
            forEachSpooledLine(spool.path(),
                               [&](std::string_view line) { return du.addLine(line); });
        }
        if (!du.ended())
            return endWalk(sink, result, false, messageText(Msg::DataError));
        for (const auto& path : du.refusedPaths()) {
            sink.message(detailedMessage(Msg::DataError, path));
            ++result.refused;
        }

        for (const auto& path : du.folders()) {
            if (stopRequested(sink))
                return endWalk(sink, result, false);
            if (!isCommandSafe(path)) {
                sink.message(detailedMessage(Msg::DataError, path));
                ++result.refused;
                continue;
            }
            if (auto error = connection.command(commandWith(token::kGetDiskFileInfo, path)))
                return endWalk(sink, result, false, error->text);
            ListingReader listing;
            {
                const SpoolFile spool(request.pcFolder, "DiskFileInfo.txt");
                if (!spool.created())
                    return endWalk(sink, result, false, messageText(Msg::FileWriteError));
                if (auto error = connection.receiveTextStream(spool.path(), token::kDiskFileInfoEnd,
                                                              token::kDiskFileInfoError,
                                                              Msg::UsbMemoryInfoError))
                    return endWalk(sink, result, false, error->text);
                forEachSpooledLine(spool.path(),
                                   [&](std::string_view line) { return listing.addLine(line); });
            }
            result.list.addFolder(path);
            for (const auto& file : listing.files())
                result.list.addFile(path + "/" + file.name, file.size);
            if (!listing.ended())
                return endWalk(sink, result, false, messageText(Msg::DataError));
        }
    }
    return endWalk(sink, result, true);
}

WalkResult walkPcFolders(const PcWalkRequest& request, TransferSink& sink)
{
    WalkResult result;
    std::string root = request.pcFolder;
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    std::vector<std::string> folders;
    for (const auto& name : request.folders) {
        if (stopRequested(sink))
            return endWalk(sink, result, false);
        if (!isSafeListedName(name)) {
            ++result.refused;
            continue;
        }
        collectFolders(root == "/" ? "/" + name : root + "/" + name, folders);
    }
    for (const auto& folder : folders) {
        if (stopRequested(sink))
            return endWalk(sink, result, false);
        result.list.addFolder(folder);
        for (const auto& [name, size] : localEntries(folder).files)
            result.list.addFile(folder + "/" + name, size);
    }
    return endWalk(sink, result, true);
}

} // namespace tt
