/*
 * Parses channel data text line by line into satellite and CAS lists, with a small state set by
 * section header lines. A header line switches the section and gives its entry count; the lines
 * that follow become entries until that count is reached, and the end token marks the lists
 * complete. readChannelDataFile reads a whole file and hands its text to the parser.
 */
#include "link/channel_data_parser.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "link/protocol_tokens.h"

namespace tt {
namespace {

// A line is read with a 1023-byte buffer: a longer line continues as the next one.
constexpr std::size_t kLineMax = 1022;

enum class State { BeforeHeader, Satellites, CasSystems, Ignore };

std::string_view field(const std::vector<std::string>& parts, std::size_t index)
{
    return index < parts.size() ? std::string_view(parts[index]) : std::string_view();
}

std::string cut(std::string_view name, std::size_t max)
{
    return std::string(name.substr(0, max));
}

} // namespace

ChannelDataLists parseChannelData(std::string_view text)
{
    ChannelDataLists lists;
    State state = State::BeforeHeader;
    long long satCount = 0;
    long long casCount = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Takes text up to the next newline, or 1022 bytes when no newline comes sooner, so a
        // 1500-byte line reads as 1022 bytes and then 478.
        std::size_t length = std::min(kLineMax, text.size() - pos);
        const auto feed = text.substr(pos, length).find('\n');
        if (feed != std::string_view::npos)
            length = feed + 1;
        std::string line;
        for (char c : text.substr(pos, length)) {
            if (c != '\n')
                line += c;
        }
        pos += length;
        // The line is handled as a zero-terminated text.
        if (const auto zero = line.find('\0'); zero != std::string::npos)
            line.resize(zero);

        if (line == token::kChnEnd) {
            lists.complete = true;
            break;
        }
        // A bar after the first character marks a header line. A section header clears its list,
        // so a repeated section replaces the earlier entries, and any other header ignores lines
        // until the next one.
        if (line.find('|', 1) != std::string::npos) {
            const auto parts = splitText(line, '|');
            if (parts[0] == token::kSatListStart) {
                state = State::Satellites;
                satCount = leadingDecimal(parts[1]);
                lists.satellites.clear();
            } else if (parts[0] == token::kCasListStart) {
                state = State::CasSystems;
                casCount = leadingDecimal(parts[1]);
                lists.casSystems.clear();
            } else {
                state = State::Ignore;
            }
            continue;
        }
        // Lines beyond the announced count, and lines before any header, are dropped.
        if (state == State::Satellites &&
            static_cast<long long>(lists.satellites.size()) < satCount) {
            const auto parts = splitText(line, ':');
            SatListEntry entry;
            // Missing fields read as empty views, and names are cut to their maximum length.
            entry.name = cut(field(parts, 0), kSatListNameMax);
            entry.id = static_cast<std::uint16_t>(hexField(field(parts, 1)) & 0xffff);
            entry.mode = static_cast<std::int32_t>(leadingDecimal(field(parts, 2)));
            lists.satellites.push_back(std::move(entry));
        } else if (state == State::CasSystems &&
                   static_cast<long long>(lists.casSystems.size()) < casCount) {
            const auto parts = splitText(line, ':');
            CasListEntry entry;
            entry.name = cut(field(parts, 0), kCasListNameMax);
            entry.mask = hexField(field(parts, 1));
            lists.casSystems.push_back(std::move(entry));
        }
    }
    return lists;
}

bool readChannelDataFile(const std::string& path, ChannelDataLists& lists)
{
    const auto text = readWholeFile(path);
    // An unreadable file leaves lists as they were; a readable one returns true even without the
    // end token.
    if (!text)
        return false;
    lists = parseChannelData(*text);
    return true;
}

} // namespace tt
