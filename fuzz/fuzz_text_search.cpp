// Find as you type over names decoded in any character set, and over any typed bytes. The
// folded form of valid text is valid UTF-8 and folding it again changes nothing; a text
// holding the query, whatever lies around it, is always found.
#include "base/name_charset.h"
#include "base/text_search.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i++]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        if (extra < 0)
            return false;
        for (; extra > 0; --extra) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i++]) & 0xC0) != 0x80)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto sets = tt::defaultNameCharsets();
    const tt::NameCharset set = sets[data[0] % sets.size()];
    const std::size_t cut1 = 3 + data[1] % (size - 2);
    const std::size_t cut2 = cut1 + (data[2] % (size - cut1 + 1));
    const std::string_view raw(reinterpret_cast<const char*>(data) + 3, size - 3);
    const auto part = [&](std::size_t from, std::size_t to) {
        return raw.substr(from - 3, to - from);
    };

    // Raw bytes as typed or shown: no crash, folding is stable.
    const std::string folded = tt::foldForSearch(raw);
    if (tt::foldForSearch(folded) != folded)
        std::abort();
    (void)tt::TextMatcher(raw).matches(raw);

    // Names decoded as the lists show them.
    const std::string before = tt::decodeName(part(3, cut1), set);
    const std::string query = tt::decodeName(part(cut1, cut2), set);
    const std::string after = tt::decodeName(part(cut2, size), set);
    const std::string text = before + query + after;
    const std::string foldedText = tt::foldForSearch(text);
    if (!validUtf8(foldedText) || tt::foldForSearch(foldedText) != foldedText)
        std::abort();
    const tt::TextMatcher matcher(query);
    if (!matcher.matches(text))
        std::abort();
    if (matcher.matches(before) !=
        (before.empty()
             ? query.empty()
             : tt::foldForSearch(before).find(tt::foldForSearch(query)) != std::string::npos))
        std::abort();
    return 0;
}
