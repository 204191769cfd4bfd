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

// The lower-case letter of a Latin, Greek or Cyrillic capital; any other character itself.
char32_t lowerCase(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x130)
        return 'i';
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs capitals with the next code point: even ones up to U+0137 and
    // from U+014A, odd ones from U+0139 to U+0148 and from U+0179.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 0) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F)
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

// Folds UTF-8 text into out: ASCII capitals lowered, every other character through fold,
// a byte that starts no valid sequence through broken.
template <typename Fold, typename Broken>
void foldUtf8(std::string& out, std::string_view text, Fold&& fold, Broken&& broken)
{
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
            out += broken(text[i]);
            ++i;
        } else {
            fold(out, c);
            i += length;
        }
    }
}

void foldInto(std::string& out, std::string_view text, char broken)
{
    out.clear();
    foldUtf8(out, text, appendFolded, [broken](char) { return broken; });
}

} // namespace

std::string foldForSearch(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    foldInto(out, utf8, kBrokenText);
    return out;
}

std::string foldCaseTrimmed(std::string_view utf8)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!utf8.empty() && blank(utf8.front()))
        utf8.remove_prefix(1);
    while (!utf8.empty() && blank(utf8.back()))
        utf8.remove_suffix(1);
    std::string out;
    out.reserve(utf8.size());
    // A broken byte is kept as it is: equal bytes still compare equal.
    foldUtf8(
        out, utf8, [](std::string& to, char32_t c) { appendUtf8(to, lowerCase(c)); },
        [](char c) { return c; });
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

} // namespace tt
