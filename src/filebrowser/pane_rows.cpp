/*
 * Turns a PC folder listing and a pane's selected rows into the entries, texts and selections the
 * file browser shows and copies. localPaneEntries builds PaneEntry rows, folders before files,
 * each dated through localDateText. paneTotals counts these for paneSummary and leaves out the
 * parent row. selectedEntries maps row indexes back to entries, dropping out-of-range indexes and
 * the parent. collectRows then puts the files into a TransferList and keeps the folders for a
 * later walk. The free-space and disk-full texts fill translatable formats with one-decimal size
 * texts.
 */
#include "filebrowser/pane_rows.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "base/message_table.h"
#include "filebrowser/size_text.h"
#include "platform/local_time.h"

#include <ctime>

namespace tt {

std::string localDateText(std::int64_t modified)
{
    // 0 marks an unknown date, so the column stays blank instead of showing the epoch.
    if (modified == 0)
        return {};
    const LocalTime t =
        localTime(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(modified)));
    return format("%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
}

std::vector<PaneEntry> localPaneEntries(const LocalListing& listing)
{
    std::vector<PaneEntry> entries;
    entries.reserve(listing.folders.size() + listing.files.size());
    for (const auto& folder : listing.folders)
        entries.push_back({true, folder.name, 0, localDateText(folder.modified)});
    for (const auto& file : listing.files)
        entries.push_back(
            {false, file.name, static_cast<std::int64_t>(file.size), localDateText(file.modified)});
    return entries;
}

PaneTotals paneTotals(const std::vector<PaneEntry>& entries)
{
    PaneTotals totals;
    for (const auto& entry : entries) {
        if (entry.folder) {
            // The ".." row is a folder entry too, but it is kept out of the count.
            if (!entry.isParent())
                ++totals.folders;
        } else {
            ++totals.files;
            // Summed as doubles: many large recordings never overflow.
            totals.bytes += static_cast<double>(entry.size);
        }
    }
    return totals;
}

std::string paneSummary(const std::vector<PaneEntry>& entries)
{
    const PaneTotals totals = paneTotals(entries);
    return fillFormat(kPaneSummaryFormat,
                      {std::to_string(totals.folders), std::to_string(totals.files),
                       sizeTextOneDecimal(totals.bytes)});
}

std::string freeSpaceText(double bytes)
{
    return fillFormat(kFreeSpaceFormat, {sizeTextOneDecimal(bytes)});
}

std::string freeSpaceUnknownText()
{
    return kFreeSpaceUnknown;
}

std::string diskFullText(double neededBytes, double freeBytes)
{
    return messageText(Msg::DiskFull) + "\n\n" +
           fillFormat(kSpaceNeededFormat,
                      {sizeTextOneDecimal(neededBytes), sizeTextOneDecimal(freeBytes)});
}

CollectedRows collectRows(const std::vector<PaneEntry>& entries, const std::vector<int>& rows)
{
    CollectedRows collected;
    // selectedEntries has already dropped bad indexes and the parent row, so a folder reaching
    // here is one to walk.
    for (const auto& entry : selectedEntries(entries, rows)) {
        if (entry.folder)
            collected.folderRows.push_back(entry);
        else
            collected.list.addFile(entry.name, entry.size);
    }
    return collected;
}

std::vector<PaneEntry> selectedEntries(const std::vector<PaneEntry>& entries,
                                       const std::vector<int>& rows)
{
    std::vector<PaneEntry> out;
    for (int row : rows) {
        // Indexes outside entries are skipped instead of trusted: with 3 entries, rows {-1, 1, 5}
        // keep only row 1, and not even that if it is the parent.
        if (row >= 0 && row < static_cast<int>(entries.size()) &&
            !entries[static_cast<std::size_t>(row)].isParent())
            out.push_back(entries[static_cast<std::size_t>(row)]);
    }
    return out;
}

} // namespace tt
