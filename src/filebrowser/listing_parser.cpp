/*
 * Reads the receiver's `ls -l` output into pane rows. parseListingLine skips four fields, takes
 * the size and the three date fields, and keeps everything after one blank as the name.
 * listingDate turns the date fields into sortable text, using the month the listing is read in to
 * find the year of recent dates. isSafeListedName decides which names may stand for entries at
 * all, with extra rules on Windows. ListingReader feeds each line through these, splitting folders
 * from files and collecting refused names, until the end token line. leftOutText turns the refused
 * names into the text to show.
 */
#include "filebrowser/listing_parser.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "base/message_table.h"
#include "base/working_folder.h"
#include "filebrowser/spooled_lines.h"
#include "link/protocol_tokens.h"
#include "platform/local_time.h"

#include <algorithm>
#include <array>

namespace tt {
namespace {

// A number of minDigits to maxDigits decimal digits (leading zeros allowed); -1 otherwise.
int fixedNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits)
{
    // Examples: "07" with 1 to 2 digits gives 7; "123" with at most 2 gives -1. At most four
    // digits are asked for here, so the int cannot overflow.
    if (text.size() < minDigits || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isWindowsDeviceName(std::string_view name)
{
    // Only the part before the first dot counts, and ASCII letters are upper-cased, so "nul.ts"
    // and "Con.a.b" both match.
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string upper;
    for (const char c : stem)
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    static constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(std::begin(kDevices), std::end(kDevices), upper) != std::end(kDevices))
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 do not.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

} // namespace

ListingMonth currentListingMonth()
{
    const LocalTime now = localTime(std::chrono::system_clock::now());
    return {now.year, now.month};
}

std::string listingDate(std::string_view month, std::string_view day, std::string_view timeOrYear,
                        ListingMonth now)
{
    static constexpr std::array<std::string_view, 12> kMonths{
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month names must match exactly, case included; "mar" gives no date.
    const auto found = std::find(kMonths.begin(), kMonths.end(), month);
    const int dayNumber = fixedNumber(day, 1, 2);
    if (found == kMonths.end() || dayNumber < 1 || dayNumber > 31)
        return {};
    const int monthNumber = static_cast<int>(found - kMonths.begin()) + 1;
    // A four-digit last field is a year: "Mar", "3", "2019" give "2019-03-03".
    if (const int year = fixedNumber(timeOrYear, 4, 4); year >= 0)
        return format("%04d-%02d-%02d", year, monthNumber, dayNumber);
    const auto colon = timeOrYear.find(':');
    if (colon == std::string_view::npos)
        return {};
    const int hour = fixedNumber(timeOrYear.substr(0, colon), 1, 2);
    const int minute = fixedNumber(timeOrYear.substr(colon + 1), 2, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return {};
    // ls leaves out the year only for recent dates, so a month later than the current one belongs
    // to last year. Read in February of year Y, "Nov 5 14:05" gets Y-1 and "Jan 5 14:05" gets Y.
    const int year = monthNumber > now.month ? now.year - 1 : now.year;
    return format("%04d-%02d-%02d %02d:%02d", year, monthNumber, dayNumber, hour, minute);
}

std::optional<ListingLine> parseListingLine(std::string_view line, ListingMonth now)
{
    // Only 'd' and '-' lines are entries; the total line, links and devices give nullopt here.
    if (line.empty() || (line.front() != 'd' && line.front() != '-'))
        return std::nullopt;
    ListingLine entry;
    entry.folder = line.front() == 'd';
    // Permissions, link count, owner and group are skipped unread.
    for (int i = 0; i < 4; ++i)
        takeField(line);
    const auto size = takeField(line);
    const auto month = takeField(line);
    const auto day = takeField(line);
    const auto timeOrYear = takeField(line);
    // One blank follows the time or year; every byte after it is the name, leading blanks
    // included, so that the name asked for later is the one on the receiver.
    if (size.empty() || timeOrYear.empty() || line.size() < 2 || line.front() != ' ')
        return std::nullopt;
    entry.sizeText = std::string(size);
    // sizeText keeps the size as listed, while size holds its leading number.
    entry.size = leadingDecimal64(size);
    entry.name = std::string(line.substr(1));
    // A date that cannot be read leaves date empty but still gives the entry.
    entry.date = listingDate(month, day, timeOrYear, now);
    return entry;
}

bool isSafeListedName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    // On Windows "\" would lead out of the target folder, ":" into a hidden stream of a
    // file, and a device name ("nul.ts", "CON") to no file at all.
    return kLocalSeparator == '/' ||
           (name.find_first_of("\\:") == std::string_view::npos && !isWindowsDeviceName(name));
}

std::string leftOutText(const std::vector<std::string>& names)
{
    // The count line takes the singular or the plural format by names.size().
    std::string text = messageText(Msg::NamesLeftOut) + "\n\n" +
                       fillFormat(names.size() == 1 ? kOneNameLeftOutFormat : kNamesLeftOutFormat,
                                  {std::to_string(names.size())});
    // Each name is taken by value, so control bytes show as '?' without changing the caller's
    // list: a name holding a tab prints as "a?b".
    for (std::string name : names) {
        for (char& c : name) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f)
                c = '?';
        }
        text += "\n" + name;
    }
    return text;
}

bool ListingReader::addLine(std::string_view raw)
{
    // After the end token every later line is refused, so output that trails it is never read as
    // entries.
    if (m_ended)
        return false;
    const std::string line = withoutLineFeeds(raw);
    // starts_with lets the end token line carry more text after the token.
    if (line.starts_with(token::kDiskFileInfoEnd)) {
        m_ended = true;
        return false;
    }
    auto entry = parseListingLine(line, m_now);
    // Lines that are not entries are skipped, and true keeps the reading going.
    if (!entry)
        return true;
    if (!isSafeListedName(entry->name)) {
        // The raw name is kept, control bytes included; leftOutText masks them when shown.
        m_refused.push_back(std::move(entry->name));
        return true;
    }
    // A negative size is no size.
    PaneEntry row{entry->folder, std::move(entry->name), std::max<std::int64_t>(0, entry->size),
                  std::move(entry->date)};
    (row.folder ? m_folders : m_files).push_back(std::move(row));
    return true;
}

} // namespace tt
