/*
 * Decodes and encodes GB 2312 and Big5 through the Windows code page functions, using page 950 for
 * Big5 and 936 for GB 2312. Decoding walks the bytes itself and converts each lead-and-trail pair
 * on its own, so a bad pair costs one U+FFFD and one byte. Encoding converts a single character
 * and refuses any that the code page cannot hold exactly.
 */
#include "base/name_charset_wide.h"
#include "base/utf8.h"

#include <windows.h>

namespace tt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code page 936 is GBK, a superset of GB 2312: only GB 2312's own rows (both bytes
// 0xA1..0xFE) are taken, as a GB 2312 converter would.
UINT codePage(NameCharset charset)
{
    // Any set other than Big5 maps to 936.
    return charset == NameCharset::Big5 ? 950 : 936;
}

bool inGb2312(unsigned char lead, unsigned char trail)
{
    return lead >= 0xA1 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE;
}

bool isLead(unsigned char b)
{
    // The lead bytes of both code pages lie in 0x81..0xFE; for GB 2312, inGb2312 narrows this
    // further.
    return b >= 0x81 && b <= 0xFE;
}

} // namespace

void decodeWideCharset(std::string_view bytes, NameCharset charset, std::string& out)
{
    const UINT page = codePage(charset);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++pos;
            continue;
        }
        bool done = false;
        if (isLead(b) && pos + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[pos + 1]);
            wchar_t units[2];
            // A GB 2312 pair outside its rows is refused before the system is asked.
            // MB_ERR_INVALID_CHARS makes an invalid pair return 0 instead of a default character.
            const int n = charset == NameCharset::Gb2312 && !inGb2312(b, trail)
                              ? 0
                              : MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data() + pos,
                                                    2, units, 2);
            if (n > 0) {
                for (int i = 0; i < n; ++i)
                    appendUtf8(out, static_cast<char16_t>(units[i]));
                pos += 2;
                done = true;
            }
        }
        // Several cases give U+FFFD and consume one byte: a byte that is no lead, a lead at the
        // end, or a pair that failed. The byte after it is then decoded on its own.
        if (!done) {
            appendUtf8(out, kReplacement);
            ++pos;
        }
    }
}

std::optional<std::string> encodeWideCharacter(char32_t c, NameCharset charset)
{
    wchar_t units[2];
    int count = 1;
    // Characters beyond the BMP become a UTF-16 surrogate pair. Example: U+20000 minus 0x10000 is
    // 0x10000, which gives 0xD840 and 0xDC00.
    if (c >= 0x10000) {
        units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(c);
    }
    char buffer[8];
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS and the usedDefault flag make a character without an exact mapping
    // fail. Without them it could turn into a look-alike or the default character.
    const int n = WideCharToMultiByte(codePage(charset), WC_NO_BEST_FIT_CHARS, units, count, buffer,
                                      sizeof buffer, nullptr, &usedDefault);
    if (n <= 0 || usedDefault)
        return std::nullopt;
    std::string bytes(buffer, static_cast<std::size_t>(n));
    // Code page 936 also holds GBK characters, so only a result of exactly two bytes inside GB
    // 2312's rows is accepted.
    if (charset == NameCharset::Gb2312 &&
        (bytes.size() != 2 ||
         !inGb2312(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]))))
        return std::nullopt;
    return bytes;
}

} // namespace tt
