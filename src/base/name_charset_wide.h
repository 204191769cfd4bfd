#pragma once

#include "base/name_charset.h"

#include <optional>
#include <string>
#include <string_view>

namespace tt {

// GB 2312 and Big5 go through the system's converters (name_charset_iconv.cpp,
// name_charset_windows.cpp); the other sets are tables of our own.

// Appends the UTF-8 of the bytes; each byte that starts no convertible character shows as
// U+FFFD. Without a converter every byte does.
void decodeWideCharset(std::string_view bytes, NameCharset charset, std::string& out);

// The bytes of one character in the set; nullopt when the set has none for it.
std::optional<std::string> encodeWideCharacter(char32_t c, NameCharset charset);

} // namespace tt
