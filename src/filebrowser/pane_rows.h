#pragma once

#include "base/translatable.h"
#include "filebrowser/pane_entry.h"
#include "filebrowser/transfer_list.h"
#include "platform/local_folder.h"

#include <string>
#include <vector>

namespace tt {

// A PC file's time as the panes show it: "YYYY-MM-DD HH:MM" by the user's clock; empty for
// 0 (unknown).
std::string localDateText(std::int64_t modified);

// The PC pane's entries: the folders (".." first when present), then the files, with
// their dates.
std::vector<PaneEntry> localPaneEntries(const LocalListing& listing);

// The lines under a pane, which the window shows in the user's language: %1 and %2 are
// counts, %3 and the free space are one-decimal size texts.
//: The line under a pane: %1 folders, %2 files, %3 the files' total size.
inline constexpr const char* kPaneSummaryFormat =
    TT_TRANSLATE_NOOP("FileBrowser", "%1 Folder, %2 Files, %3");
//: %1 is the free space of the pane's disk ("1.5 GB").
inline constexpr const char* kFreeSpaceFormat = TT_TRANSLATE_NOOP("FileBrowser", "Free Space : %1");
inline constexpr const char* kFreeSpaceUnknown =
    TT_TRANSLATE_NOOP("FileBrowser", "Free Space : unknown");

// What a pane lists; the ".." row is not counted.
struct PaneTotals
{
    int folders = 0;
    int files = 0;
    double bytes = 0;
};
PaneTotals paneTotals(const std::vector<PaneEntry>& entries);

// The line under a pane: "%d Folder, %d Files, %s".
std::string paneSummary(const std::vector<PaneEntry>& entries);
// "Free Space : %s" with the one-decimal size text; "Free Space : unknown" when it could
// not be measured.
std::string freeSpaceText(double bytes);
std::string freeSpaceUnknownText();
// "Disk full!" with what a copy needs and what the other side has: "4.0 GB needed, 2.0 GB
// free".
std::string diskFullText(double neededBytes, double freeBytes);

// What a copy button takes from a pane's selected rows: the files go straight into the
// transfer list, the folders are left for a walk; the parent row is dropped.
struct CollectedRows
{
    TransferList list;
    std::vector<PaneEntry> folderRows;
};
// `rows` are indexes into `entries` (0 is the first entry), ascending.
CollectedRows collectRows(const std::vector<PaneEntry>& entries, const std::vector<int>& rows);

// Every selected row except the parent, in row order (the delete command).
std::vector<PaneEntry> selectedEntries(const std::vector<PaneEntry>& entries,
                                       const std::vector<int>& rows);

} // namespace tt
