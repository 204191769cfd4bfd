#pragma once

#include "base/translatable.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tt {

// Messages built of table texts and numbers, with %1, %2 ... where the parts go. The
// windows recognise a shown line by its format and put the parts into the translated one.
inline constexpr const char* kMaxEntriesFormat = TT_TRANSLATE_NOOP("Message", "Max. %1 %2!");
// The file browser's details: what a copy needs against the free space, the files a run
// left, the listing names that cannot be files, a name's unsendable characters, the rate.
//: %1 is the size of the files to copy, %2 the free space on the other side ("1.5 GB").
inline constexpr const char* kSpaceNeededFormat =
    TT_TRANSLATE_NOOP("Message", "%1 needed, %2 free");
// The counts among them are English only (stbctl writes them); the windows show their
// counted forms, below.
inline constexpr const char* kOneFileNotCopiedFormat = "%1 file was not copied:";
inline constexpr const char* kFilesNotCopiedFormat = "%1 files were not copied:";
//: After a list of files: %1 more were not listed.
inline constexpr const char* kMoreNotListedFormat = TT_TRANSLATE_NOOP("Message", "and %1 more");
inline constexpr const char* kOneNameLeftOutFormat =
    "%1 name of the listing cannot be a file and was left out:";
inline constexpr const char* kNamesLeftOutFormat =
    "%1 names of the listing cannot be files and were left out:";
//: %1 lists the characters of a file name, control characters as "0x0A".
inline constexpr const char* kUnsendableFormat =
    TT_TRANSLATE_NOOP("Message", "Characters that cannot be sent: %1");
//: A copy's speed: %1 megabytes per second, %2 the time still needed ("3:05", "1:02:03").
inline constexpr const char* kTransferRateFormat =
    TT_TRANSLATE_NOOP("Message", "%1 MB/s · %2 left");
// After a checked update, per file of the receiver's database: %1 is the file's name.
inline constexpr const char* kOneByteDiffersFormat = "%1: 1 byte differs";
// %1 is the file's name, %2 the number of bytes (2 or more).
inline constexpr const char* kBytesDifferFormat = "%1: %2 bytes differ";
// History > "Delete": the question, the entry (%1 its date and time, %2 its receiver's
// address, or "imported"), and what pruning would never remove.
inline constexpr const char* kDeleteHistoryEntryText =
    TT_TRANSLATE_NOOP("Message", "Delete this history entry?");
// %1 is the number of history entries (2 or more).
inline constexpr const char* kDeleteHistoryEntriesFormat = "Delete %1 history entries?";
//: %1 is a date and time, %2 a receiver's address.
inline constexpr const char* kHistoryEntryDownloadedFormat =
    TT_TRANSLATE_NOOP("Message", "%1, downloaded from %2");
//: %1 is a date and time, %2 a receiver's address.
inline constexpr const char* kHistoryEntrySentFormat =
    TT_TRANSLATE_NOOP("Message", "%1, sent to %2");
//: %1 is a date and time, %2 a receiver's address or "imported".
inline constexpr const char* kHistoryEntryUnsentFormat =
    TT_TRANSLATE_NOOP("Message", "%1, unsent changes of %2");
inline constexpr const char* kNewestDownloadedText =
    TT_TRANSLATE_NOOP("Message", "It is the newest state downloaded from this receiver.");
inline constexpr const char* kNewestSentText =
    TT_TRANSLATE_NOOP("Message", "It is the newest state sent to this receiver.");
inline constexpr const char* kNewestAmongThemText = TT_TRANSLATE_NOOP(
    "Message", "Among them is the newest state downloaded from or sent to a receiver.");

// Every format above but the counted ones, for the windows to match shown lines against.
std::span<const std::string_view> messageFormats();

// An English format with a count, as the windows show it: they find the line by its English
// texts for one and for more and show `counted` in the language's plural forms, the count
// as %n and the other parts as %1, %2 ... in their order.
struct CountedFormat
{
    // For a count of one; empty when the count is never one. Without the count part it
    // says 1 in words.
    std::string_view one;
    std::string_view many;
    // Which part of one and many is the count: 1 for %1.
    int countPart;
    const char* counted;
};
std::span<const CountedFormat> countedFormats();

// The format with %1..%9 replaced by the parts in order; a missing part leaves its marker.
std::string fillFormat(std::string_view format, std::initializer_list<std::string> parts);

} // namespace tt
