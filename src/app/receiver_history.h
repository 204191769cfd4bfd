#pragma once

#include "base/failure.h"
#include "base/settings_store.h"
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
    // The changes from the entry before it in the same folder (counts only); none for the
    // oldest.
    std::optional<DatabaseDiff> sincePrevious;
};

// The counts of sincePrevious that are not zero, "channels added: 3, channels moved: 5",
// or "no changes".
std::string historyChangesText(const DatabaseDiff& counts);

// The folder name for a receiver address: "imported" for none; anything but letters,
// digits, "." and "-" becomes "_", so an address never leaves the history folder.
std::string historyFolderName(const std::string& address);

// The receivers' history below one root folder, one folder per receiver. A small index
// beside the entries keeps their counts so that listing does not read every image; it is
// checked against the files' sizes and times and rebuilt where it does not match, and
// rebuilt whole when its own sum does not match (it was changed by hand).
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

    // The newest downloaded or sent entry of the receiver, read; nullopt when there is none
    // or it cannot be read.
    std::optional<ChannelImages> newestReceived(const std::string& address) const;

    // Removes an entry; "File delete failed!" with its path when it stays.
    MaybeFailure remove(const HistoryEntry& entry) const;

private:
    std::vector<HistoryEntry> listFolder(const std::string& folder) const;
    void prune(const std::string& folder) const;

    std::string m_root;
    HistoryLimits m_limits;
};

} // namespace tt
