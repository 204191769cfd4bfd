#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// Every piece between separators, empty pieces included; no separator gives one piece.
std::vector<std::string> splitText(std::string_view text, char separator);

// The next blank-separated field, cut from the front of text with the blanks before it;
// empty when only blanks are left.
std::string_view takeField(std::string_view& text);

// Leading blanks skipped, digits up to the first non-digit, no digits gives 0. A sign
// is taken as C's conversion takes it; the value saturates at the int range instead of
// overflowing.
long long leadingDecimal(std::string_view text);

// The same in 64 bits, for sizes as the receiver prints them.
std::int64_t leadingDecimal64(std::string_view text);

// The receiver's hexadecimal fields: read from the end backwards, lower-case digits
// only, stopping at the first 'x' or the start; any other character makes it 0.
std::uint32_t hexField(std::string_view text);

// printf-style formatting into a std::string.
// The Windows cross build formats as C99 does (mingw's own printf) and says so with
// TT_PRINTF_FORMAT=gnu_printf, so the compiler checks "%zu" and "%lld" the same way.
#ifndef TT_PRINTF_FORMAT
#define TT_PRINTF_FORMAT printf
#endif
std::string format(const char* fmt, ...) __attribute__((format(TT_PRINTF_FORMAT, 1, 2)));

// A CSV field: as it is, or in double quotes (quotes doubled) when it is empty, holds a
// comma, quote or line break, or starts or ends with a blank.
std::string csvField(const std::string& text);

} // namespace tt
