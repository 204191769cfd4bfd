#include "app/channel_moves.h"
#include "app/channel_search.h"
#include "channel_fixture.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(ChannelSearch, MatchesTheNamesAsTheListShowsThem)
{
    MainWindowModel model("/tmp");
    test::fillChannels(model.images(), {{10, 0, 0, 0, "Das Erste"},
                                        {10, 0, 0, 0,
                                         "\x05"
                                         "ZDF"},
                                        {10, 0, 0, 0, "arte"},
                                        {10, 0, 0, 0, "T\xC9L\xC9 5"},
                                        {10, 0, 0, 0,
                                         "Tele Z\xDC"
                                         "RI"},
                                        {10, 0, 0, 0, "\x01\xBF\xD5\xE0\xD2\xEB\xD9"}});
    model.satList() = {{"Astra", 10, 0}};
    model.showMode(kModeTv);
    const struct
    {
        const char* query;
        std::vector<int> rows;
    } cases[] = {{"", {0, 1, 2, 3, 4, 5}},
                 {"te", {0, 2, 3, 4}},
                 {"t\xC3\xA9l\xC3\xA9", {3, 4}},
                 {"ZDF", {1}},
                 {"\x05", {}}, // the selector byte is not part of the name
                 {"zuri", {4}},
                 // The Cyrillic name decoded from its selector's set, as shown.
                 {"\xD0\x9F\xD0\x95\xD0\xA0\xD0\x92", {5}},
                 {"\xBF\xD5", {}},
                 {"xyz", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(matchingRows(model, c.query), c.rows) << c.query;
    // Another default set shows, and finds, the same bytes as other letters.
    model.setNameCharset(NameCharset::Iso8859_5);
    EXPECT_EQ(matchingRows(model, "t\xC3\xA9l\xC3\xA9"), std::vector<int>{4});
    EXPECT_EQ(matchingRows(model, "\xD0\xA9L\xD0\xA9"), std::vector<int>{3});
}

// Moves rewrite rows in place; what find matches and the rows show move with them.
TEST(ChannelSearch, MovedRowsAreFoundUnderTheirNewRows)
{
    MainWindowModel model("/tmp");
    test::fillChannels(model.images(), {{10, 0, 0, 0, "One"},
                                        {10, 0, 0, 0, "Two"},
                                        {10, 0, 0, 0, "\x01\xBF\xD5\xE0\xD2\xEB\xD9"}});
    model.satList() = {{"Astra", 10, 0}};
    model.showMode(kModeTv);
    ASSERT_TRUE(moveChannels(model, {2}, MoveDirection::Up, 0).moved);
    ASSERT_TRUE(moveChannels(model, {1}, MoveDirection::Up, 0).moved);
    EXPECT_EQ(matchingRows(model, "\xD0\xBF\xD0\xB5\xD1\x80"), std::vector<int>{0});
    EXPECT_EQ(matchingRows(model, "two"), std::vector<int>{2});
    EXPECT_EQ(model.channelRow(2).text, "     3    Two");
}

} // namespace
} // namespace tt
