#include "base/content_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tt {
namespace {

std::uint64_t hashOf(const std::string& text)
{
    return contentHash(text.data(), text.size());
}

TEST(ContentHash, GivesTheKnownValues)
{
    EXPECT_EQ(hashOf(""), 0xEF46DB3751D8E999ull);
    EXPECT_EQ(hashOf("a"), 0xD24EC4F1A98C6E5Bull);
    EXPECT_EQ(hashOf("abc"), 0x44BC2CF5AD770999ull);
}

// Every length takes every path (stripes, words, half words, bytes), and one byte changed
// anywhere in a full history entry's size changes the hash.
TEST(ContentHash, EveryByteAndEveryLengthCounts)
{
    std::set<std::uint64_t> seen;
    std::string text;
    for (int n = 0; n < 80; ++n) {
        EXPECT_TRUE(seen.insert(hashOf(text)).second) << n;
        text += static_cast<char>('a' + n % 26);
    }
    std::vector<std::uint8_t> entry(1201184, 0x5a);
    const auto whole = contentHash(entry.data(), entry.size());
    for (const std::size_t at : {std::size_t{0}, std::size_t{31}, std::size_t{600000},
                                 entry.size() - 5, entry.size() - 1}) {
        entry[at] ^= 1;
        EXPECT_NE(contentHash(entry.data(), entry.size()), whole) << at;
        entry[at] ^= 1;
    }
    EXPECT_EQ(contentHash(entry.data(), entry.size()), whole);
}

} // namespace
} // namespace tt
