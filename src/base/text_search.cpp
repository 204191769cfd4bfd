#include "base/text_search.h"

#include "base/conversions.h"
#include "base/utf8.h"

#include <algorithm>

namespace tt {

namespace {

// Folded forms of U+00C0..U+00FF; an empty entry keeps the character itself.
constexpr const char* kLatin1Folds[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// Folded forms of U+0100..U+017F (Latin Extended-A: the Central European sets).
constexpr const char* kLatinExtendedFolds[128] = {
    "a", "a", "a",  "a",  "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    "d", "d", "e",  "e",  "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    "g", "g", "g",  "g",  "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    "l", "l", "l",  "n",  "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    "s", "s", "t",  "t",  "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    "u", "u", "u",  "u",  "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s"};

// A broken sequence folds to a byte valid UTF-8 never holds, another one in a query than
// in a text, so that nothing matches it.
constexpr char kBrokenText = '\xff';
constexpr char kBrokenQuery = '\xfe';

// Greek and Cyrillic: lower case, tonos, dialytika and the Cyrillic grave dropped, final
// sigma as sigma, ё as е.
char32_t foldGreekCyrillic(char32_t c)
{
    switch (c) {
    case 0x0386:
    case 0x03AC:
        return 0x03B1;
    case 0x0388:
    case 0x03AD:
        return 0x03B5;
    case 0x0389:
    case 0x03AE:
        return 0x03B7;
    case 0x038A:
    case 0x03AA:
    case 0x03AF:
    case 0x0390:
    case 0x03CA:
        return 0x03B9;
    case 0x038C:
    case 0x03CC:
        return 0x03BF;
    case 0x038E:
    case 0x03AB:
    case 0x03B0:
    case 0x03CB:
    case 0x03CD:
        return 0x03C5;
    case 0x038F:
    case 0x03CE:
        return 0x03C9;
    case 0x03C2:
        return 0x03C3;
    case 0x0400:
    case 0x0401:
    case 0x0450:
    case 0x0451:
        return 0x0435;
    case 0x040D:
    case 0x045D:
        return 0x0438;
    default:
        break;
    }
    // U+03A2 is unassigned; shifted it would read as final sigma.
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2)
        return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F)
        return c + 0x50;
    if (c >= 0x0410 && c <= 0x042F)
        return c + 0x20;
    return c;
}

void appendFolded(std::string& out, char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        out += static_cast<char>(c - 'A' + 'a');
    else if (c < 0x80)
        out += static_cast<char>(c);
    else if (c >= 0xC0 && c <= 0xFF && *kLatin1Folds[c - 0xC0] != '\0')
        out += kLatin1Folds[c - 0xC0];
    else if (c >= 0x100 && c <= 0x17F)
        out += kLatinExtendedFolds[c - 0x100];
    else
        appendUtf8(out, foldGreekCyrillic(c));
}

void foldInto(std::string& out, std::string_view text, char broken)
{
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = utf8At(text, i, c);
        if (length == 0) {
            out += broken;
            ++i;
        } else {
            appendFolded(out, c);
            i += length;
        }
    }
}

} // namespace

std::string foldForSearch(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    foldInto(out, utf8, kBrokenText);
    return out;
}

TextMatcher::TextMatcher(std::string_view query)
{
    foldInto(m_query, query, kBrokenQuery);
}

bool TextMatcher::matches(std::string_view text) const
{
    if (m_query.empty())
        return true;
    foldInto(m_folded, text, kBrokenText);
    return matchesFolded(m_folded);
}

std::string matchCountText(int shown, int total)
{
    return format("%d of %d", shown, total);
}

} // namespace tt
