/*
 * Parses a leading signed decimal like strtoll, but pins an oversized value at the int64 maximum
 * instead of overflowing.
 */
#include "filebrowser/receiver_numbers.h"

#include <limits>

namespace tt {

std::int64_t leadingDecimal64(std::string_view text)
{
    std::size_t i = 0;
    // Blanks are a space or any byte from tab through carriage return.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // The next digit would pass kMax, so the value is pinned and the remaining digits are
        // consumed; a negative overflow therefore gives -kMax.
        if (value > (kMax - digit) / 10) {
            value = kMax;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                ++i;
            break;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace tt
