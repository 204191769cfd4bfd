#pragma once

#include "base/failure.h"
#include "base/settings_store.h"
#include "base/translatable.h"
#include "channeldb/channel_images.h"
#include "channeldb/database_diff.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// What a history entry holds: a download, what "update STB" sent, or unsent changes that a
// download or an import replaced.
enum class HistoryKind { Downloaded, Sent, Unsent };

// "downloaded", "sent", "unsent": the word in file names and in stbctl's listing.
const char* historyKindName(HistoryKind kind);
// "downloaded", "sent", "unsent changes", as the History window shows it.
const char* historyKindText(HistoryKind kind);

// The folder of databases that came from backup files rather than from a receiver.
inline constexpr const char* kImportedHistory = "imported";

// One saved state: an ordinary backup file named YYYY-MM-DDTHH-MM-SS-<kind>.ech.
struct HistoryEntry
{
    std::string path;
    // The folder it is in: the receiver's address, or "imported".
    std::string receiver;
    // "YYYY-MM-DD HH:MM:SS", from the name.
    std::string when;
    HistoryKind kind = HistoryKind::Downloaded;
    int channels = 0;
    int transponders = 0;
    std::uint64_t bytes = 0;
    // The file's content hash when its facts were noted; open() compares it.
    std::uint64_t hash = 0;
    // Why the file is not a readable backup (one of the damage reasons); empty when whole.
    // A damaged entry has no counts and can only be deleted.
    std::string damage;
    // The changes from the entry before it in the same folder (counts only); none for the
    // oldest.
    std::optional<DatabaseDiff> sincePrevious;
    // The files whose bytes differ from the entry before, "chdata.dat, chidx.dat": what
    // tells two states apart when the counts find no change.
    std::string differingFiles;
};

// The damage reasons, and the History window's word for a damaged entry.
inline constexpr const char* kHistoryDamagedText = TT_TRANSLATE_NOOP("ReceiverHistory", "damaged");
inline constexpr const char* kHistoryWrongSizeText =
    TT_TRANSLATE_NOOP("ReceiverHistory", "not the size of a backup file");
inline constexpr const char* kHistoryNotABackupText =
    TT_TRANSLATE_NOOP("ReceiverHistory", "not a backup file");
inline constexpr const char* kHistoryUnreadableText =
    TT_TRANSLATE_NOOP("ReceiverHistory", "cannot be read");
inline constexpr const char* kHistoryNoChangesText =
    TT_TRANSLATE_NOOP("ReceiverHistory", "no changes");
// No count but a satellite only one of them has.
inline constexpr const char* kHistorySatellitesText =
    TT_TRANSLATE_NOOP("ReceiverHistory", "satellites added or removed");
// The compare counts nothing, but the files differ.
inline constexpr const char* kHistoryBytesOnlyText =
    TT_TRANSLATE_NOOP("ReceiverHistory", "differs in bytes only");

// The counts of sincePrevious that are not zero, "channels added: 3, channels moved: 5",
// or "no changes".
std::string historyChangesText(const DatabaseDiff& counts);
// The same for an entry: with no count but differing files, "differs in bytes only:
// chdata.dat"; "" for the oldest.
std::string historyChangesText(const HistoryEntry& entry);

// The folder name for a receiver address: "imported" for none; anything but letters,
// digits, "." and "-" becomes "_", so an address never leaves the history folder.
std::string historyFolderName(const std::string& address);

// The receivers' history below one root folder, one folder per receiver. A small index
// beside the entries keeps their counts and content hashes so that listing does not read
// every image; it is checked against the files' sizes and times and rebuilt where it does
// not match, and rebuilt whole when its own sum does not match (it was changed by hand).
// Size and time prove little, so opening an entry compares its hash.
class ReceiverHistory
{
public:
    ReceiverHistory(std::string root, HistoryLimits limits);

    const std::string& root() const { return m_root; }
    const HistoryLimits& limits() const { return m_limits; }
    // False with no root or with HistoryEntries 0: nothing is saved.
    bool enabled() const { return !m_root.empty() && m_limits.entries > 0; }

    // Saves the images as a new entry of the receiver's folder, unless they are byte for
    // byte the folder's newest entry; then prunes the folder. The path written, "" when
    // nothing needed writing, or "History not saved!" with the folder.
    Result<std::string>
    save(const std::string& address, HistoryKind kind, const ChannelImages& images,
         std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

    // The entries of one receiver ("" for "imported"), newest first.
    std::vector<HistoryEntry> list(const std::string& address) const;
    // The entries of every receiver, newest first.
    std::vector<HistoryEntry> listAll() const;

    // The newest readable downloaded or sent entry of the receiver; nullopt when there is
    // none.
    std::optional<ChannelImages> newestReceived(const std::string& address) const;

    // The entry's images, for opening, comparing, restoring or exporting it. A file that is
    // no longer the one listed (its hash differs) gives "History entry changed!" with its
    // path, and its facts are read again at the next listing; a damaged one the import's
    // own message.
    Result<ChannelImages> open(const HistoryEntry& entry) const;

    // Removes an entry; "File delete failed!" with its path when it stays.
    MaybeFailure remove(const HistoryEntry& entry) const;

private:
    std::vector<HistoryEntry> listFolder(const std::string& folder) const;
    void prune(const std::string& folder) const;

    std::string m_root;
    HistoryLimits m_limits;
};

} // namespace tt
