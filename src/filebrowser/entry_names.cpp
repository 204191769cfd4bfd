/*
 * Checks names typed for a new or renamed entry and carries out renames and new folders on either
 * side. Receiver operations become quoted mv or mkdir commands sent through receiverCommand on a
 * fresh connection once the full paths pass isShellSafe; PC operations go to the local folder
 * functions and report the affected path on failure.
 */
#include "filebrowser/entry_names.h"

#include "base/conversions.h"
#include "base/working_folder.h"
#include "filebrowser/listing_parser.h"
#include "filebrowser/receiver_paths.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"
#include "platform/local_folder.h"

namespace tt {

namespace {

std::string trimmed(const std::string& text)
{
    // Only blanks and tabs are trimmed; an all-blank name becomes empty and is then refused as
    // missing.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

MaybeFailure receiverCommand(const std::string& address, const std::string& command,
                             Reachability& reachability, const LinkOptions& options)
{
    ReceiverConnection connection(options);
    if (auto error = connection.open(address, reachability))
        return error;
    if (auto error = connection.command(std::string(token::kCommandStart) + "|" + command))
        return error;
    // The command counts as done only when the success token comes back.
    return connection.expectToken(token::kCommandSuccess,
                                  {Msg::DataError, Msg::RecvError, Msg::Error});
}

} // namespace

Result<std::string> checkNewName(const std::string& typed, const std::vector<PaneEntry>& entries,
                                 NameSide side, const std::string& renamed)
{
    const std::string name = trimmed(typed);
    if (name.empty())
        return Failure(Msg::InsertNewName);
    // Shell safety is required only on the receiver side, where the name ends up inside a command.
    if (!isSafeListedName(name) || (side == NameSide::Receiver && !isShellSafe(name)))
        return Failure(Msg::NameNotSupported, nameNotSupportedText(name));
    for (const auto& entry : entries) {
        // The entry being renamed may keep its own name, and the parent row never counts as a
        // clash.
        if (!entry.isParent() && entry.name == name && entry.name != renamed)
            return Failure(Msg::NameAlreadyExists);
    }
    return name;
}

MaybeFailure renameOnReceiver(const std::string& address, const std::string& receiverDir,
                              const std::string& from, const std::string& to,
                              Reachability& reachability, const LinkOptions& options)
{
    const std::string source = receiverChildPath(receiverDir, from);
    const std::string target = receiverChildPath(receiverDir, to);
    // Both paths are checked before anything is sent, so a rename is never sent with only one
    // acceptable path.
    for (const auto* path : {&source, &target}) {
        if (!isShellSafe(*path))
            return Failure(Msg::NameNotSupported, nameNotSupportedText(*path));
    }
    return receiverCommand(address, "mv \"" + source + "\" \"" + target + "\"", reachability,
                           options);
}

MaybeFailure makeFolderOnReceiver(const std::string& address, const std::string& receiverDir,
                                  const std::string& name, Reachability& reachability,
                                  const LinkOptions& options)
{
    const std::string path = receiverChildPath(receiverDir, name);
    if (!isShellSafe(path))
        return Failure(Msg::NameNotSupported, nameNotSupportedText(path));
    return receiverCommand(address, "mkdir \"" + path + "\"", reachability, options);
}

MaybeFailure renameOnPc(const std::string& folder, const std::string& from, const std::string& to)
{
    const std::string target = joinPath(folder, to);
    // A false result from renameLocalEntry is reported with the target path, not the source.
    if (!renameLocalEntry(joinPath(folder, from), target))
        return Failure::withDetail(Msg::Error, target);
    return std::nullopt;
}

MaybeFailure makeFolderOnPc(const std::string& folder, const std::string& name)
{
    const std::string path = joinPath(folder, name);
    if (!makeLocalFolder(path))
        return Failure::withDetail(Msg::Error, path);
    return std::nullopt;
}

} // namespace tt
