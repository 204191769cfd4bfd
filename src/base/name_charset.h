#pragma once

#include "base/failure.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tt {

// The character sets a stored name can be in. A first byte below 0x20 selects one of them
// (DVB service information, EN 300 468 annex A); names without it use a chosen default.
enum class NameCharset : std::uint8_t {
    Iso8859_1,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_9,
    Iso8859_10,
    Iso8859_11,
    Iso8859_13,
    Iso8859_14,
    Iso8859_15,
    Iso6937,
    Windows1250,
    Windows1251,
    Windows1252,
    Utf8,
    Gb2312,
    Big5,
};

// First bytes from this one on are text, below it a selector.
inline constexpr unsigned char kNameSelectorEnd = 0x20;

// The stored length of a name: 23 bytes, the selector included when there is one.
inline constexpr std::size_t kStoredNameMax = 23;

// The sets a user may choose as the default, in the order a list offers them.
std::span<const NameCharset> defaultNameCharsets();

// The set as iconv spells it ("ISO-8859-5", "ISO_6937", "WINDOWS-1251", "UTF-8").
std::string_view nameCharsetName(NameCharset charset);

// One of the default choices from its iconv spelling, case-insensitive; nullopt otherwise.
std::optional<NameCharset> nameCharsetFromName(std::string_view name);

// The set a selector byte (0x01..0x1F) stands for; nullopt for a selector with no set here.
std::optional<NameCharset> selectorCharset(unsigned char selector);

// A stored name as UTF-8 text, the selector left out. An unknown selector shows as U+FFFD
// followed by the rest in the default set; bytes invalid in their set show as U+FFFD.
std::string decodeName(std::string_view stored, NameCharset defaultSet);

// Bytes that never carry a selector (satellite and user list names) in the set, as UTF-8.
std::string decodeText(std::string_view bytes, NameCharset charset);

// Typed UTF-8 text as the bytes to store in place of `replaced`: in the set that name is
// in, its selector kept in front. Refused ("Character not supported!" naming the character
// and the set) when a character cannot be held by the set or is a control character, and
// ("Max. no. of characters : N", N the bytes left behind the selector) when the stored bytes
// exceed `limit`.
Result<std::string> encodeName(std::string_view typed, std::string_view replaced,
                               NameCharset defaultSet, std::size_t limit = kStoredNameMax);

// The longest start of the stored bytes within `limit` that ends on a whole character.
std::string_view cutName(std::string_view stored, NameCharset defaultSet, std::size_t limit);

} // namespace tt
