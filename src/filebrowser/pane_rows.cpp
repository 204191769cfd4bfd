#include "filebrowser/pane_entry.h"

#include <cstdio>
#include <cstdlib>

namespace tt {

PaneFields splitPaneEntry(const std::string& entry)
{
    PaneFields fields;
    const auto first = entry.find('|');
    const auto last = entry.rfind('|');
    fields.folder = entry.substr(0, first) == "0";
    if (first == std::string::npos)
        return fields;
    if (last == first) {
        fields.name = entry.substr(first + 1);
        return fields;
    }
    fields.name = entry.substr(first + 1, last - first - 1);
    fields.size = entry.substr(last + 1);
    return fields;
}

std::string folderEntry(const std::string& name)
{
    return "0|" + name + "|0";
}

std::string fileEntry(const std::string& name, std::uint64_t size)
{
    return "1|" + name + "|" + std::to_string(size);
}

std::vector<std::string> localPaneEntries(const LocalListing& listing)
{
    std::vector<std::string> entries;
    entries.reserve(listing.folders.size() + listing.files.size());
    for (const auto& folder : listing.folders)
        entries.push_back(folderEntry(folder.name));
    for (const auto& file : listing.files)
        entries.push_back(fileEntry(file.name, file.size));
    return entries;
}

std::string sizeText(double bytes, SizeForm form)
{
    static const char* const units[] = {"Byte", "KB", "MB", "GB", "TB"};
    int unit = 0;
    double value = bytes;
    if (value >= 1024) {
        value /= 1024;
        unit = 1;
        while (value >= 1024 && unit < 4) {
            value /= 1024;
            ++unit;
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, form == SizeForm::Whole ? "%.0f %s" : "%.1f %s", value,
                  units[unit]);
    return text;
}

namespace {

double sizeOf(const PaneFields& fields)
{
    return std::strtod(fields.size.c_str(), nullptr);
}

bool isParent(const std::string& entry)
{
    return !entry.empty() && entry.front() != '1' && entry.find("|..|") != std::string::npos;
}

} // namespace

std::string paneSummary(const std::vector<std::string>& entries)
{
    int folders = 0;
    int files = 0;
    double total = 0;
    for (const auto& entry : entries) {
        const auto fields = splitPaneEntry(entry);
        if (fields.folder) {
            if (fields.name != "..")
                ++folders;
        } else {
            ++files;
            total += sizeOf(fields);
        }
    }
    char text[128];
    std::snprintf(text, sizeof text, "%d Folder, %d Files, %s", folders, files,
                  sizeText(total, SizeForm::OneDecimal).c_str());
    return text;
}

std::string freeSpaceText(double bytes)
{
    return "Free Space : " + sizeText(bytes, SizeForm::OneDecimal);
}

CollectedRows collectRows(const std::vector<std::string>& entries, const std::vector<int>& rows)
{
    CollectedRows collected;
    for (int row : rows) {
        if (row < 0 || row >= static_cast<int>(entries.size()))
            continue;
        const auto& entry = entries[static_cast<std::size_t>(row)];
        if (!entry.empty() && entry.front() == '1') {
            collected.transferList.push_back(entry);
            collected.totalBytes += sizeOf(splitPaneEntry(entry));
            ++collected.fileCount;
        } else if (!isParent(entry)) {
            collected.folderRows.push_back(entry);
        }
    }
    return collected;
}

std::vector<std::string> selectedEntries(const std::vector<std::string>& entries,
                                         const std::vector<int>& rows)
{
    std::vector<std::string> out;
    for (int row : rows) {
        if (row >= 0 && row < static_cast<int>(entries.size()) &&
            !isParent(entries[static_cast<std::size_t>(row)]))
            out.push_back(entries[static_cast<std::size_t>(row)]);
    }
    return out;
}

} // namespace tt
