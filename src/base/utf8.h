#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tt {

// Appends code point `c` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// The length of the valid UTF-8 sequence at `pos` and its code point in `c`; 0 when the
// bytes there are not one (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t utf8At(std::string_view text, std::size_t pos, char32_t& c);

} // namespace tt
