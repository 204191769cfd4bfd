#include "app/channel_search.h"
#include "channel_fixture.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(ChannelSearch, FoldsCaseAndAccentsOfNamesAndQueries)
{
    const struct
    {
        std::string latin1;
        std::string utf8;
        std::string folded;
    } cases[] = {
        {"ARD", "ArD", "ard"},
        {"T\xC9L\xC9 5", "T\xC3\xA9l\xC3\xA9 5", "tele 5"},
        {"Stra\xDF"
         "e",
         "STRA\xC3\x9F"
         "E",
         "strasse"},
        {"\xC6\xD8\xC5", "\xC3\xA6\xC3\xB8\xC3\xA5", "aeoa"},
        {"N\xFC"
         "rnberg \xA9",
         "N\xC3\x9C"
         "rnberg \xC2\xA9",
         "nurnberg \xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldLatin1(c.latin1), c.folded) << c.folded;
        EXPECT_EQ(foldUtf8(c.utf8), c.folded) << c.folded;
    }
    // Beyond Latin-1, or broken UTF-8: distinct from every folded name.
    EXPECT_EQ(foldUtf8("\xC5\x91"), "\xFF");
    EXPECT_EQ(foldUtf8("a\x80"
                       "b\xC3"),
              "a\xFF"
              "b\xFF");
}

TEST(ChannelSearch, MatchingRowsKeepViewOrder)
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
                                         "RI"}});
    model.satList() = {{"Astra", 10, 0}};
    model.showMode(kModeTv);
    const auto& view = model.channelView();
    const struct
    {
        const char* query;
        std::vector<int> rows;
    } cases[] = {{"", {0, 1, 2, 3, 4}}, {"te", {0, 2, 3, 4}}, {"t\xC3\xA9l\xC3\xA9", {3, 4}},
                 {"ZDF", {1}},          {"\x05", {}}, // the selector byte is not part of the name
                 {"zuri", {4}},         {"\xC5\x91", {}},     {"xyz", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(matchingRows(view, c.query), c.rows) << c.query;
    EXPECT_EQ(matchCountText(3, 9999), "3 of 9999");
}

} // namespace
} // namespace tt
