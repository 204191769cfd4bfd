/*
 * Table-driven tests of the text helpers: splitting on a separator, leading decimal parsing in 32
 * and 64 bits, hex field parsing, and printf-style formatting.
 */
#include "base/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tt {
namespace {

TEST(SplitText, KeepsEmptyPieces)
{
    struct Case
    {
        const char* text;
        char separator;
        std::vector<std::string> pieces;
    };
    // Empty pieces are kept: empty text gives one empty piece, and n separators always give n + 1
    // pieces.
    const Case cases[] = {
        {"a|b|c", '|', {"a", "b", "c"}},
        {"abc", '|', {"abc"}},
        {"", '|', {""}},
        {"|", '|', {"", ""}},
        {"a||b|", '|', {"a", "", "b", ""}},
        {"Astra 19.2E:c0:0", ':', {"Astra 19.2E", "c0", "0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitText(c.text, c.separator), c.pieces) << c.text;
}

TEST(LeadingDecimal, StopsAtFirstNonDigit)
{
    struct Case
    {
        const char* text;
        long long value;
    };
    // Leading spaces are skipped, a sign is taken, reading stops at the first non-digit, no digits
    // give 0, and a value past the 32-bit range is clamped to 2147483647.
    const Case cases[] = {
        {"760556", 760556}, {"  42", 42}, {"12abc", 12},
        {"abc", 0},         {"", 0},      {"-5", -5},
        {"0", 0},           {"7 8", 7},   {"99999999999999", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingDecimal(c.text), c.value) << c.text;
}

TEST(LeadingDecimal, SizesTakeSixtyFourBits)
{
    struct Case
    {
        const char* text;
        std::int64_t value;
    };
    // Same rules in 64 bits: tab and '+' are accepted, and overflow clamps to the int64 maximum.
    const Case cases[] = {
        {"12345678901 x", 12345678901},
        {"\t+7", 7},
        {"-4294967296", -4294967296},
        {"x1", 0},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingDecimal64(c.text), c.value) << c.text;
}

TEST(HexField, LowerCaseDigitsOnlyAndStopsAtX)
{
    struct Case
    {
        const char* text;
        std::uint32_t value;
    };
    // The digits after an x, or the whole text when there is none, are read; any character there
    // other than 0-9 or a-f gives 0, so "0x8A" is 0 while "12x34" is 0x34.
    const Case cases[] = {
        {"0x80", 128},   {"0x8A", 0}, {"1a", 26},  {"", 0},
        {"0x1", 1},      {"ff", 255}, {"x10", 16}, {"0x20000000", 0x20000000},
        {"12x34", 0x34}, {"0x 1", 0}, {"G1", 0},   {"c0", 192},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexField(c.text), c.value) << c.text;
}

TEST(Format, FormatsLikePrintf)
{
    EXPECT_EQ(format("%s|%d", "SIG_SET_CHDATA", 760556), "SIG_SET_CHDATA|760556");
    EXPECT_EQ(format("%04d", 42), "0042");
    EXPECT_EQ(format("%s", ""), "");
}

} // namespace
} // namespace tt
