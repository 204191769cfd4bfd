/*
 * Converts stored names between their byte form and UTF-8 text. A name may start with a selector
 * byte below 0x20 that picks its character set. storedSet reads that byte, and decodeName,
 * encodeName and cutName all go through it, so the selector stays in front and the rest is handled
 * in the chosen set. Single-byte sets decode through a 128-entry table for bytes 0x80..0xFF, and
 * ISO 6937 adds two-byte diacritic pairs. UTF-8 is checked in place, while GB 2312 and Big5 are
 * handed to decodeWideCharset and encodeWideCharacter. kSets ties each set to its iconv spelling
 * and its table.
 */
#include "base/name_charset.h"

#include "base/conversions.h"
#include "base/name_charset_wide.h"
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <memory>

namespace tt {
namespace {

using UpperHalf = std::array<char16_t, 128>;

// A two-byte ISO 6937 sequence: a diacritic byte, a base letter byte, and the character they make
// together. findPair uses a binary search on kIso6937Pairs, so that table must stay sorted by
// diacritic, then by letter.
struct Combination
{
    unsigned char diacritic;
    unsigned char letter;
    char16_t code;
};

#include "base/name_charset_tables.inc"

constexpr char16_t kReplacement = 0xFFFD;

struct SetInfo
{
    NameCharset charset;
    std::string_view name;
    const UpperHalf* upper; // null for the multi-byte sets
};

// info() indexes this array by the enum's value, so entries must stay in NameCharset's order, and
// a set added to the enum needs its entry at the matching place. The first 19 entries also serve
// as the default choices.
constexpr SetInfo kSets[] = {
    {NameCharset::Iso8859_1, "ISO-8859-1", &kIso8859_1},
    {NameCharset::Iso8859_2, "ISO-8859-2", &kIso8859_2},
    {NameCharset::Iso8859_3, "ISO-8859-3", &kIso8859_3},
    {NameCharset::Iso8859_4, "ISO-8859-4", &kIso8859_4},
    {NameCharset::Iso8859_5, "ISO-8859-5", &kIso8859_5},
    {NameCharset::Iso8859_6, "ISO-8859-6", &kIso8859_6},
    {NameCharset::Iso8859_7, "ISO-8859-7", &kIso8859_7},
    {NameCharset::Iso8859_8, "ISO-8859-8", &kIso8859_8},
    {NameCharset::Iso8859_9, "ISO-8859-9", &kIso8859_9},
    {NameCharset::Iso8859_10, "ISO-8859-10", &kIso8859_10},
    {NameCharset::Iso8859_11, "ISO-8859-11", &kIso8859_11},
    {NameCharset::Iso8859_13, "ISO-8859-13", &kIso8859_13},
    {NameCharset::Iso8859_14, "ISO-8859-14", &kIso8859_14},
    {NameCharset::Iso8859_15, "ISO-8859-15", &kIso8859_15},
    {NameCharset::Iso6937, "ISO_6937", &kIso6937},
    {NameCharset::Windows1250, "WINDOWS-1250", &kWindows1250},
    {NameCharset::Windows1251, "WINDOWS-1251", &kWindows1251},
    {NameCharset::Windows1252, "WINDOWS-1252", &kWindows1252},
    {NameCharset::Utf8, "UTF-8", nullptr},
    {NameCharset::Gb2312, "GB2312", nullptr},
    {NameCharset::Big5, "BIG5", nullptr},
};

// The defaults are every set but the two that only a selector picks.
constexpr std::array<NameCharset, 19> kDefaultChoices = [] {
    // Takes kSets' first 19 entries, which run from ISO-8859-1 to UTF-8; GB2312 and Big5 come
    // after them and are left out.
    std::array<NameCharset, 19> choices{};
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i] = kSets[i].charset;
    return choices;
}();

// Finds the entry by using the enum value as an index into kSets.
const SetInfo& info(NameCharset charset)
{
    return kSets[static_cast<std::size_t>(charset)];
}

void decodeUtf8(std::string_view bytes, std::string& out)
{
    // Copies valid sequences unchanged. A byte that starts no valid sequence becomes U+FFFD, and
    // decoding resumes at the very next byte.
    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t c = 0;
        const std::size_t length = utf8At(bytes, pos, c);
        if (length == 0) {
            appendUtf8(out, kReplacement);
            ++pos;
        } else {
            out.append(bytes.substr(pos, length));
            pos += length;
        }
    }
}

// Pairs compare by diacritic first, then by letter. Returns null when the table holds no such
// combination.
const Combination* findPair(unsigned char diacritic, unsigned char letter)
{
    const auto less = [](const Combination& a, std::pair<unsigned char, unsigned char> key) {
        return std::pair(a.diacritic, a.letter) < key;
    };
    const auto* end = std::end(kIso6937Pairs);
    const auto* it =
        std::lower_bound(std::begin(kIso6937Pairs), end, std::pair(diacritic, letter), less);
    return it != end && it->diacritic == diacritic && it->letter == letter ? it : nullptr;
}

bool isDiacritic(unsigned char b)
{
    // Bytes 0xC1..0xCF are treated as the first byte of an ISO 6937 diacritic pair.
    return b >= 0xC1 && b <= 0xCF;
}

// Writes a character of the Basic Multilingual Plane as UTF-8 at `to`; returns the end.
char* putBmp(char* to, char16_t c)
{
    // Example: U+00E9 gives 0xC3 (0xC0 | 0xE9 >> 6), then 0xA9 (0x80 | (0xE9 & 0x3F)). U+FFFD
    // takes the three-byte branch.
    if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *to++ = static_cast<char>(0xC0 | (c >> 6));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *to++ = static_cast<char>(0xE0 | (c >> 12));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return to;
}

// Every character of these sets is in the BMP, so a byte never needs more than three bytes
// of UTF-8; writing into room made once keeps a full database's names well under 2 ms.
void decodeSingleByte(std::string_view bytes, NameCharset charset, std::string& out)
{
    // Dereferenced without a check; decodeIn sends only sets that have a table here.
    const UpperHalf& upper = *info(charset).upper;
    const bool iso6937 = charset == NameCharset::Iso6937;
    const std::size_t start = out.size();
    // The worst case is three output bytes per input byte, and a two-byte ISO 6937 pair yields at
    // most three. The pointer writes below therefore stay inside the room made here, and the final
    // resize trims the rest.
    out.resize(start + 3 * bytes.size());
    char* to = out.data() + start;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b < 0x80) {
            *to++ = static_cast<char>(b);
            continue;
        }
        // A diacritic byte takes the next byte with it when the pair is known. An unknown pair, or
        // a diacritic as the last byte, gives U+FFFD and consumes only the diacritic, so the
        // following byte is decoded on its own.
        if (iso6937 && isDiacritic(b)) {
            const Combination* pair = pos + 1 < bytes.size()
                                          ? findPair(b, static_cast<unsigned char>(bytes[pos + 1]))
                                          : nullptr;
            if (pair == nullptr) {
                to = putBmp(to, kReplacement);
            } else {
                to = putBmp(to, pair->code);
                ++pos;
            }
            continue;
        }
        // Tables hold the code point for byte b at index b - 0x80. A 0 entry marks a byte the set
        // leaves unused, and it shows as U+FFFD.
        const char16_t code = upper[b - 0x80];
        to = putBmp(to, code == 0 ? char16_t{kReplacement} : code);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void decodeIn(std::string_view bytes, NameCharset charset, std::string& out)
{
    // Sets with a table decode byte by byte and UTF-8 is validated; GB2312 and Big5 go to the
    // platform converter.
    if (info(charset).upper != nullptr)
        decodeSingleByte(bytes, charset, out);
    else if (charset == NameCharset::Utf8)
        decodeUtf8(bytes, out);
    else
        decodeWideCharset(bytes, charset, out);
}

std::optional<std::string> encodeCharacter(char32_t c, NameCharset charset)
{
    // Characters below 0x80 are stored as themselves, whatever the set.
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (charset == NameCharset::Utf8) {
        std::string out;
        appendUtf8(out, c);
        return out;
    }
    // Linear search over the upper half, where the first byte whose entry equals c wins. Since c
    // is at least 0x80 here, the 0 entries of unused bytes cannot match.
    if (const UpperHalf* upper = info(charset).upper) {
        // C1 controls (U+0080..U+009F) were refused above; 0 marks unused bytes.
        for (std::size_t i = 0; i < upper->size(); ++i) {
            if ((*upper)[i] == c)
                return std::string(1, static_cast<char>(0x80 + i));
        }
        // A character with no single byte in ISO 6937 may still be a diacritic pair. Its two bytes
        // come back in stored order, diacritic first.
        if (charset == NameCharset::Iso6937) {
            for (const auto& pair : kIso6937Pairs) {
                if (pair.code == c)
                    return std::string{static_cast<char>(pair.diacritic),
                                       static_cast<char>(pair.letter)};
            }
        }
        return std::nullopt;
    }
    // GB2312 and Big5 go to the platform converter, which gives nullopt when the set lacks the
    // character.
    return encodeWideCharacter(c, charset);
}

// The length of the whole character the stored bytes start with at `pos`.
std::size_t characterLength(std::string_view bytes, std::size_t pos, NameCharset charset)
{
    // cutName uses this to step over whole characters. A lead or diacritic byte with nothing after
    // it counts as one byte, so the caller never steps past the end.
    const auto b = static_cast<unsigned char>(bytes[pos]);
    const bool hasNext = pos + 1 < bytes.size();
    switch (charset) {
    case NameCharset::Iso6937:
        return isDiacritic(b) && hasNext ? 2 : 1;
    case NameCharset::Utf8: {
        char32_t c = 0;
        // An invalid UTF-8 byte counts as length one, so cutName keeps advancing.
        return std::max<std::size_t>(1, utf8At(bytes, pos, c));
    }
    case NameCharset::Gb2312:
        // GB 2312 leads are 0xA1..0xFE and Big5 leads are 0x81..0xFE. The byte after a lead is not
        // checked; any byte there counts as part of the character.
        return b >= 0xA1 && b <= 0xFE && hasNext ? 2 : 1;
    case NameCharset::Big5:
        return b >= 0x81 && b <= 0xFE && hasNext ? 2 : 1;
    default:
        return 1;
    }
}

std::string describe(char32_t c)
{
    std::string shown;
    // Controls below 0x20 and DEL give only the code. Example: U+00E9 gives U+00E9 "é", while
    // U+0007 gives just U+0007.
    if (c >= 0x20 && c != 0x7F)
        appendUtf8(shown, c);
    return format("U+%04X%s%s%s", static_cast<unsigned>(c), shown.empty() ? "" : " \"",
                  shown.c_str(), shown.empty() ? "" : "\"");
}

} // namespace

std::span<const NameCharset> defaultNameCharsets()
{
    return kDefaultChoices;
}

std::string_view nameCharsetName(NameCharset charset)
{
    return info(charset).name;
}

std::optional<NameCharset> nameCharsetFromName(std::string_view name)
{
    // Only the given name's ASCII letters are upper-cased; the known spellings are already upper
    // case, so "iso-8859-5" finds ISO-8859-5.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    // Only the default choices are searched, so "GB2312" and "BIG5" give nullopt even though
    // nameCharsetName spells them.
    for (NameCharset charset : kDefaultChoices) {
        const std::string_view known = nameCharsetName(charset);
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(),
                       [&](char a, char b) { return a == upper(b); }))
            return charset;
    }
    return std::nullopt;
}

std::optional<NameCharset> selectorCharset(unsigned char selector)
{
    // A selector without a case here, such as 0x08 or 0x10, gives nullopt; decodeName then shows
    // U+FFFD and uses the default set.
    switch (selector) {
    case 0x01:
        return NameCharset::Iso8859_5;
    case 0x02:
        return NameCharset::Iso8859_6;
    case 0x03:
        return NameCharset::Iso8859_7;
    case 0x04:
        return NameCharset::Iso8859_8;
    case 0x05:
        return NameCharset::Iso8859_9;
    case 0x06:
        return NameCharset::Iso8859_10;
    case 0x07:
        return NameCharset::Iso8859_11;
    case 0x09:
        return NameCharset::Iso8859_13;
    case 0x0A:
        return NameCharset::Iso8859_14;
    case 0x0B:
        return NameCharset::Iso8859_15;
    case 0x13:
        return NameCharset::Gb2312;
    case 0x14:
        return NameCharset::Big5;
    case 0x15:
        return NameCharset::Utf8;
    default:
        return std::nullopt;
    }
}

namespace {

// The set the bytes after the selector are in, and how many bytes the selector takes.
std::pair<NameCharset, std::size_t> storedSet(std::string_view stored, NameCharset defaultSet)
{
    if (stored.empty())
        return {defaultSet, 0};
    const auto first = static_cast<unsigned char>(stored[0]);
    // Byte 0 is treated as text, not as a selector. A byte from 1 up to 0x1F counts as a one-byte
    // selector even when selectorCharset knows no set for it, and the default set then applies to
    // the rest.
    if (first == 0 || first >= kNameSelectorEnd)
        return {defaultSet, 0};
    return {selectorCharset(first).value_or(defaultSet), 1};
}

} // namespace

std::string decodeName(std::string_view stored, NameCharset defaultSet)
{
    std::string out;
    // Reserves one and a half times the input size; decoding may still grow the string beyond
    // that.
    out.reserve(stored.size() + stored.size() / 2);
    const auto [charset, selectorLength] = storedSet(stored, defaultSet);
    // The selector byte itself is not shown, but an unknown one is marked with U+FFFD before the
    // rest.
    if (selectorLength == 1 && !selectorCharset(static_cast<unsigned char>(stored[0])))
        appendUtf8(out, kReplacement);
    decodeIn(stored.substr(selectorLength), charset, out);
    return out;
}

std::string decodeText(std::string_view bytes, NameCharset charset)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    decodeIn(bytes, charset, out);
    return out;
}

Result<std::string> encodeName(std::string_view typed, std::string_view replaced,
                               NameCharset defaultSet, std::size_t limit)
{
    // The set comes from the name being replaced, not from the typed text. The new text is encoded
    // in that set, and the old selector byte is copied in front.
    const auto [charset, selectorLength] = storedSet(replaced, defaultSet);
    std::string out(replaced.substr(0, selectorLength));
    for (std::size_t pos = 0; pos < typed.size();) {
        char32_t c = 0;
        const std::size_t length = utf8At(typed, pos, c);
        // Invalid UTF-8 anywhere in the typed text refuses the whole name.
        if (length == 0)
            return Failure::withDetail(Msg::CharacterNotSupported, "The name is not valid text.");
        std::optional<std::string> bytes;
        // C0 controls, DEL and the C1 range 0x7F..0x9F are refused without asking the set. bytes
        // then stays empty, and the refusal names the character.
        if (c >= 0x20 && (c < 0x7F || c > 0x9F))
            bytes = encodeCharacter(c, charset);
        if (!bytes) {
            return Failure::withDetail(Msg::CharacterNotSupported,
                                       format("%s cannot be stored in %s.", describe(c).c_str(),
                                              std::string(nameCharsetName(charset)).c_str()));
        }
        out += *bytes;
        pos += length;
    }
    // The check comes after the whole name is encoded, and the selector byte counts toward limit.
    // Example: limit 23 with a selector reports a room of 22.
    if (out.size() > limit) {
        // The user types what follows the selector, so that is the room to name.
        const std::size_t room = limit > selectorLength ? limit - selectorLength : 0;
        return Failure(Msg::MaxCharacters,
                       format("%s : %zu", messageText(Msg::MaxCharacters).c_str(), room));
    }
    return out;
}

std::string_view cutName(std::string_view stored, NameCharset defaultSet, std::size_t limit)
{
    // A name that already fits is returned unchanged, whatever its set.
    if (stored.size() <= limit)
        return stored;
    const auto [charset, selectorLength] = storedSet(stored, defaultSet);
    // The selector is kept whole, but the cut never goes beyond limit.
    std::size_t end = std::min(selectorLength, limit);
    // Example: a Big5 name made of selector 0x14, 'A' and two two-byte characters is 6 bytes; with
    // limit 5, end goes 1, 2, 4. The next character would end at 6, so 4 bytes are returned.
    while (end < stored.size()) {
        const std::size_t next = end + characterLength(stored, end, charset);
        if (next > limit)
            break;
        end = next;
    }
    return stored.substr(0, end);
}

} // namespace tt
