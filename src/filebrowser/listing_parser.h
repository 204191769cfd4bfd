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
    std::string date; // as PaneEntry::date
};

// The month the listing is read in: ls gives the dates of the last half year without their
// year ("Mar  3 14:05"), which is then this year, or the one before for a later month.
struct ListingMonth
{
    int year = 1970;
    int month = 1;
};
// The PC's month now.
ListingMonth currentListingMonth();

// The date of ls's month, day and time-or-year fields: "YYYY-MM-DD HH:MM" for this year's
// "Mon DD HH:MM", "YYYY-MM-DD" for an older "Mon DD YYYY", empty for anything else.
std::string listingDate(std::string_view month, std::string_view day, std::string_view timeOrYear,
                        ListingMonth now);

std::optional<ListingLine> parseListingLine(std::string_view line,
                                            ListingMonth now = currentListingMonth());

// True for a name that may stand for an entry of the listed folder: not empty, not "."
// or "..", no "/" and no zero byte; on Windows also no "\" or ":" and no device name
// ("nul.ts"). Anything else from the receiver is never used.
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
    explicit ListingReader(ListingMonth now = currentListingMonth()) : m_now(now) {}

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
    ListingMonth m_now;
    bool m_ended = false;
};

} // namespace tt
