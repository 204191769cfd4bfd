#include "app/channel_search.h"

#include "base/conversions.h"
#include "channeldb/channel.h"

#include <algorithm>

namespace tt {

namespace {

// Folded forms of U+00C0..U+00FF; an empty entry keeps the character itself.
constexpr const char* kLatin1Folds[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// A code point beyond Latin-1 folds to a byte no folded name contains.
constexpr char kNoName = '\xff';

void appendFolded(std::string& out, char32_t c)
{
    if (c >= 'A' && c <= 'Z') {
        out += static_cast<char>(c - 'A' + 'a');
    } else if (c >= 0xC0 && c <= 0xFF && *kLatin1Folds[c - 0xC0] != '\0') {
        out += kLatin1Folds[c - 0xC0];
    } else if (c <= 0xFF) {
        out += static_cast<char>(c);
    } else {
        out += kNoName;
    }
}

} // namespace

std::string foldLatin1(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        appendFolded(out, static_cast<unsigned char>(c));
    return out;
}

std::string foldUtf8(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i++]);
        int extra = 0;
        bool broken = false;
        if ((b & 0xE0) == 0xC0)
            extra = 1;
        else if ((b & 0xF0) == 0xE0)
            extra = 2;
        else if ((b & 0xF8) == 0xF0)
            extra = 3;
        else if (b >= 0x80)
            broken = true;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (; extra > 0; --extra) {
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                broken = true;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        // A broken sequence is no character a name could hold.
        appendFolded(out, broken ? char32_t{0x110000} : c);
    }
    return out;
}

std::vector<int> matchingRows(const std::vector<ChannelViewEntry>& view, std::string_view query)
{
    std::vector<int> rows;
    rows.reserve(view.size());
    const std::string folded = foldUtf8(query);
    std::string name;
    for (std::size_t r = 0; r < view.size(); ++r) {
        if (!folded.empty()) {
            name = foldLatin1(ConstChannel(view[r].record.data()).displayName());
            if (std::search(name.begin(), name.end(), folded.begin(), folded.end()) == name.end())
                continue;
        }
        rows.push_back(static_cast<int>(r));
    }
    return rows;
}

std::string matchCountText(int shown, int total)
{
    return format("%d of %d", shown, total);
}

} // namespace tt
