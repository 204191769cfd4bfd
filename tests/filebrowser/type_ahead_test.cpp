#include "filebrowser/type_ahead.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using namespace std::chrono_literals;

TEST(TypeAhead, KeysWithinASecondMakeOneTextAndALongerPauseStartsAgain)
{
    const std::vector<std::string> names{"..", "Movies", "music", "Music2", "a.ts", "b.ts"};
    struct Key
    {
        const char* typed;
        std::chrono::milliseconds after; // since the key before
        int expected;                    // the row gone to, the focus there after
    };
    // The focus starts on "..".
    const Key keys[] = {
        {"m", 0ms, 1},   // the next name with "m", either case
        {"u", 300ms, 2}, // "mu": "Movies" no longer matches
        {"s", 300ms, 2}, // "mus" keeps the row it found
        {"i", 300ms, 2},  {"c", 300ms, 2}, {"2", 300ms, 3},
        {"m", 1000ms, 1}, // a pause of a second: a new text, from the row after, round the end
        {"m", 200ms, 2},  // the same letter again goes on to the next
        {"m", 200ms, 3},  {"m", 200ms, 1}, {"x", 2000ms, -1}, // nothing matches
        {"B", 2000ms, 5},
    };
    TypeAhead typeAhead;
    auto now = std::chrono::steady_clock::time_point{} + 10s;
    int focus = 0;
    for (const auto& key : keys) {
        now += key.after;
        const int row = typeAhead.type(key.typed, now, names, focus);
        EXPECT_EQ(row, key.expected) << key.typed << " after " << key.after.count() << " ms";
        if (row >= 0)
            focus = row;
    }
}

TEST(TypeAhead, ANameWithAMultiByteLetterMatchesAsTyped)
{
    const std::vector<std::string> names{"Zebra", "\xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa9"};
    TypeAhead typeAhead;
    const auto now = std::chrono::steady_clock::time_point{} + 10s;
    EXPECT_EQ(typeAhead.type("\xc3\xa9", now, names, 0), 2);
    EXPECT_EQ(typeAhead.type("t", now + 100ms, names, 2), 2);
    typeAhead.reset();
    EXPECT_EQ(typeAhead.type("z", now + 200ms, names, 2), 0);
    EXPECT_EQ(typeAhead.type("q", now + 300ms, {}, -1), -1);
}

} // namespace
} // namespace tt
