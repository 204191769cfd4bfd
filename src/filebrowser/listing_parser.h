#pragma once

#include "filebrowser/pane_entry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// One `ls -l` line: a folder ('d') or regular file ('-'); links, devices and the total
// line give nullopt. Fields: permissions, links, owner, group, size, month, day,
// time-or-year, one blank, then the name with all its blanks kept (leading ones too).
struct ListingLine
{
    bool folder = false;
    std::string name;
    std::string sizeText;
    std::int64_t size = 0;
};
std::optional<ListingLine> parseListingLine(std::string_view line);

// True for a name that may stand for an entry of the listed folder: not empty, not "."
// or "..", no "/" and no zero byte. Anything else from the receiver is never used.
bool isSafeListedName(std::string_view name);

// "Names left out!", how many listing names could not be files and each of them on a line
// of its own (control bytes shown as '?').
std::string leftOutText(const std::vector<std::string>& names);

// Reads the listing stream line by line (line feeds removed) up to the end token line.
// Folders and files are kept apart in the receiver's order; unsafe names are counted and
// dropped.
class ListingReader
{
public:
    // False once the end token line was read.
    bool addLine(std::string_view line);

    bool ended() const { return m_ended; }
    const std::vector<PaneEntry>& folders() const { return m_folders; }
    const std::vector<PaneEntry>& files() const { return m_files; }
    const std::vector<std::string>& refusedNames() const { return m_refused; }

private:
    std::vector<PaneEntry> m_folders;
    std::vector<PaneEntry> m_files;
    std::vector<std::string> m_refused;
    bool m_ended = false;
};

} // namespace tt
