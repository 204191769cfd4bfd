#include "channeldb/az_order.h"

#include <gtest/gtest.h>
#include <random>

namespace tt {
namespace {

TEST(AzOrder, SortKeyLowersOnlyAsciiLettersAndStopsAtTheTerminator)
{
    EXPECT_EQ(azSortKey(std::string("ZDF\0junk", 8)), "zdf");
    EXPECT_EQ(azSortKey("\x05News"), "\x05news");
    EXPECT_EQ(azSortKey("\xC4rte [1]"), "\xC4rte [1]");
}

TEST(AzOrder, EqualNamesEndWhereTheSelectionSortLeavesThem)
{
    // The first greatest is swapped to the end, so "b" (row 1) goes last and the later
    // equal "b" (row 3) ends before it; row 0's "a" and row 2's "a" swap as well.
    const std::vector<std::string> keys = {"a", "b", "a", "b"};
    EXPECT_EQ(azOrderBySelectionSort(keys), (std::vector<std::size_t>{2, 0, 3, 1}));
    EXPECT_EQ(azOrder(keys), azOrderBySelectionSort(keys));
    EXPECT_TRUE(azOrder({}).empty());
    EXPECT_EQ(azOrder({"x"}), (std::vector<std::size_t>{0}));
}

TEST(AzOrder, MatchesTheSelectionSortOnRandomNamesWithManyEqualOnes)
{
    std::mt19937 rng(12345);
    // Small alphabets, short names and a high-byte character give many equal names,
    // prefixes of each other and unsigned comparisons.
    const std::string alphabet = "aab\x01\xE9";
    for (int round = 0; round < 400; ++round) {
        const auto n = std::uniform_int_distribution<std::size_t>(0, round < 300 ? 40 : 400)(rng);
        const auto maxLength = std::uniform_int_distribution<std::size_t>(0, 4)(rng);
        std::vector<std::string> keys(n);
        for (auto& key : keys) {
            const auto length = std::uniform_int_distribution<std::size_t>(0, maxLength)(rng);
            for (std::size_t i = 0; i < length; ++i)
                key += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() -
                                                                                  1)(rng)];
        }
        ASSERT_EQ(azOrder(keys), azOrderBySelectionSort(keys)) << "round " << round << " n " << n;
    }
}

} // namespace
} // namespace tt
