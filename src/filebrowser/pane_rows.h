#pragma once

#include "platform/local_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tt {

// A pane row as text: kind|name|size, kind "0" a folder and "1" a file. The copy runs
// and the walks take these texts as they are.
inline const std::string kParentEntry = "0|..|0";

// The three fields of a pane entry. The name is everything between the first and the
// last "|", so a name that holds "|" still reads back whole.
struct PaneFields
{
    bool folder = false;
    std::string name;
    std::string size;
};
PaneFields splitPaneEntry(const std::string& entry);

std::string folderEntry(const std::string& name);
std::string fileEntry(const std::string& name, std::uint64_t size);

// The PC pane's entries: the folders (".." first when present), then the files.
std::vector<std::string> localPaneEntries(const LocalListing& listing);

// "Byte", "KB", "MB", "GB", "TB": whole ("%.0f %s") or one decimal ("%.1f %s").
enum class SizeForm { Whole, OneDecimal };
std::string sizeText(double bytes, SizeForm form);

// The line under a pane: "%d Folder, %d Files, %s"; the ".." row is not counted.
std::string paneSummary(const std::vector<std::string>& entries);
// "Free Space : %s" with the one-decimal size text.
std::string freeSpaceText(double bytes);

// What the copy buttons and the delete command take from a pane's selected rows.
struct CollectedRows
{
    std::vector<std::string> transferList; // the selected files, in row order
    std::vector<std::string> folderRows;   // the selected folders, for a walk
    double totalBytes = 0;
    int fileCount = 0;
};
// `rows` are data-row indexes into `entries` (0 is the first entry), ascending; the parent
// entry is left out.
CollectedRows collectRows(const std::vector<std::string>& entries, const std::vector<int>& rows);

// Every selected row except the parent entry, in row order (the delete command).
std::vector<std::string> selectedEntries(const std::vector<std::string>& entries,
                                         const std::vector<int>& rows);

} // namespace tt
