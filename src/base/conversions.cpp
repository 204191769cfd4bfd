/*
 * Text helpers shared across the program: splitting into pieces or blank-separated fields, lenient
 * decimal and hexadecimal readers for the receiver's output, printf-style formatting into a
 * std::string, and CSV field quoting. The number readers never fail; bad input yields 0 or a
 * saturated value.
 */
#include "base/conversions.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace tt {

std::vector<std::string> splitText(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        // Example: "a,,b" gives "a", "", "b". A trailing separator adds a final empty piece, and
        // "" gives one empty piece.
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view takeField(std::string_view& text)
{
    // Example: "  ab cd" returns "ab" and leaves " cd" in text.
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    const auto end = std::min(text.find(' '), text.size());
    const auto field = text.substr(0, end);
    text.remove_prefix(end);
    return field;
}

std::int64_t leadingDecimal64(std::string_view text)
{
    std::size_t i = 0;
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
        // The check keeps value × 10 + digit within kMax. On overflow the value becomes kMax and
        // the remaining digits are ignored.
        if (value > (kMax - digit) / 10) {
            value = kMax;
            break;
        }
        value = value * 10 + digit;
    }
    // A negative value saturates at -kMax, not at the type's minimum.
    return negative ? -value : value;
}

long long leadingDecimal(std::string_view text)
{
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    // Example: "-99999999999" gives -2147483647. The result never goes beyond ±INT_MAX.
    return std::clamp(leadingDecimal64(text), -limit, limit);
}

std::uint32_t hexField(std::string_view text)
{
    std::uint32_t value = 0;
    std::uint32_t weight = 1;
    // Example: "0x1f" reads f as 15 and 1 as 16, giving 31, then stops at 'x'. "1F" gives 0.
    for (auto i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == 'x')
            break;
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            return 0;
        value += digit * weight;
        weight *= 16;
    }
    return value;
}

std::string format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The sizing call consumes its va_list, so it runs on a copy and args stays fresh for the real
    // write.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A negative length from the sizing call gives an empty string. The + 1 lets vsnprintf write
    // its terminator into the string's own closing slot.
    std::string out(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

std::string csvField(const std::string& text)
{
    // Example: say "hi" becomes "say ""hi""" wrapped in outer quotes, and "" becomes "".
    if (text.find_first_of(",\"\r\n") == std::string::npos && !text.empty() &&
        text.front() != ' ' && text.back() != ' ')
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

} // namespace tt
