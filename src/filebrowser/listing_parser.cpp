#include "filebrowser/listing_parser.h"

#include "base/conversions.h"
#include "base/message_format.h"
#include "base/message_table.h"
#include "filebrowser/spooled_lines.h"
#include "link/protocol_tokens.h"

#include <algorithm>

namespace tt {

std::optional<ListingLine> parseListingLine(std::string_view line)
{
    if (line.empty() || (line.front() != 'd' && line.front() != '-'))
        return std::nullopt;
    ListingLine entry;
    entry.folder = line.front() == 'd';
    for (int i = 0; i < 4; ++i)
        takeField(line);
    const auto size = takeField(line);
    for (int i = 0; i < 2; ++i)
        takeField(line);
    const auto timeOrYear = takeField(line);
    // One blank follows the time or year; every byte after it is the name, leading blanks
    // included, so that the name asked for later is the one on the receiver.
    if (size.empty() || timeOrYear.empty() || line.size() < 2 || line.front() != ' ')
        return std::nullopt;
    entry.sizeText = std::string(size);
    entry.size = leadingDecimal64(size);
    entry.name = std::string(line.substr(1));
    return entry;
}

bool isSafeListedName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string leftOutText(const std::vector<std::string>& names)
{
    std::string text = messageText(Msg::NamesLeftOut) + "\n\n" +
                       fillFormat(names.size() == 1 ? kOneNameLeftOutFormat : kNamesLeftOutFormat,
                                  {std::to_string(names.size())});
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
    if (m_ended)
        return false;
    const std::string line = withoutLineFeeds(raw);
    if (line.starts_with(token::kDiskFileInfoEnd)) {
        m_ended = true;
        return false;
    }
    auto entry = parseListingLine(line);
    if (!entry)
        return true;
    if (!isSafeListedName(entry->name)) {
        m_refused.push_back(std::move(entry->name));
        return true;
    }
    // A negative size is no size.
    PaneEntry row{entry->folder, std::move(entry->name), std::max<std::int64_t>(0, entry->size)};
    (row.folder ? m_folders : m_files).push_back(std::move(row));
    return true;
}

} // namespace tt
