#pragma once

#include <cstdint>
#include <string_view>

namespace tt {

// Sizes as the receiver prints them, in 64 bits: leading blanks skipped, an optional
// sign, digits up to the first non-digit, no digits gives 0; saturates instead of
// overflowing.
std::int64_t leadingDecimal64(std::string_view text);

} // namespace tt
