/*
 * Checks how parseChannelData turns receiver text into a satellite list, a CAS list and a complete
 * flag. One test reads both lists in either order. A table of malformed inputs fixes how counts,
 * repeated or unknown headers, missing or extra fields and the end line are settled. Two more
 * tests fix the length limits on names and how an over-long text line is split.
 */
#include "link/channel_data_parser.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(ChannelDataParser, ReadsBothListsInEitherOrder)
{
    // The CAS list comes first and both lists are still read. Text before the first header and
    // after SIG_CHN_END is skipped. Numbers are hex with or without 0x, so "1a" and "0x1a" both
    // give 26.
    const auto lists = parseChannelData("junk before\n"
                                        "SIG_CAS_LIST_START|2\n"
                                        "Irdeto:0x80\n"
                                        "Upper:0x8A\n"
                                        "SIG_SAT_LIST_START|3\n"
                                        "Astra 19.2E:1a:0\n"
                                        "Astra 19.2E:0x1a:1\n"
                                        "Hotbird:0x10000:0\n"
                                        "SIG_CHN_END\n"
                                        "after the end:1:1\n");
    EXPECT_TRUE(lists.complete);
    // Hotbird's 0x10000 is expected to come out as 0.
    EXPECT_EQ(lists.satellites,
              (SatList{{"Astra 19.2E", 26, 0}, {"Astra 19.2E", 26, 1}, {"Hotbird", 0, 0}}));
    // 0x80 gives 128, but 0x8A, with an upper-case digit, is expected to give 0.
    EXPECT_EQ(lists.casSystems, (CasList{{"Irdeto", 128}, {"Upper", 0}}));
}

TEST(ChannelDataParser, SettlesMalformedLists)
{
    struct Case
    {
        const char* name;
        const char* text;
        SatList satellites;
        CasList cas;
        bool complete;
    };
    // The announced count caps the list, and a new header for the same list starts it over. An
    // unknown header stops reading until the next known one. Only a bare SIG_CHN_END line, without
    // a carriage return, sets complete.
    const Case cases[] = {
        {"zero announced, no lines", "SIG_SAT_LIST_START|0\nSIG_CHN_END", {}, {}, true},
        {"more lines than announced are ignored",
         "SIG_SAT_LIST_START|1\nA:1:0\nB:2:0\nSIG_CHN_END\n",
         {{"A", 1, 0}},
         {},
         true},
        {"fewer lines shorten the list",
         "SIG_SAT_LIST_START|5\nA:1:0\nSIG_CHN_END\n",
         {{"A", 1, 0}},
         {},
         true},
        {"second header restarts",
         "SIG_SAT_LIST_START|2\nA:1:0\nB:2:0\nSIG_SAT_LIST_START|1\nC:3:1\nSIG_CHN_END\n",
         {{"C", 3, 1}},
         {},
         true},
        {"missing fields are empty",
         "SIG_SAT_LIST_START|2\nOnly\n:\nSIG_CAS_LIST_START|1\nNoMask\nSIG_CHN_END\n",
         {{"Only", 0, 0}, {"", 0, 0}},
         {{"NoMask", 0}},
         true},
        {"extra colon parts are unused",
         "SIG_SAT_LIST_START|1\nName:ff:1:extra\nSIG_CHN_END\n",
         {{"Name", 255, 1}},
         {},
         true},
        {"unknown header ignores until the next header",
         "SIG_SAT_LIST_START|3\nA:1:0\nOTHER|x\nB:2:0\nSIG_CAS_LIST_START|1\nC:4\nSIG_CHN_END\n",
         {{"A", 1, 0}},
         {{"C", 4}},
         true},
        {"bar in first position is not a header",
         "SIG_SAT_LIST_START|2\n|odd:1:0\nSIG_CHN_END\n",
         {{"|odd", 1, 0}},
         {},
         true},
        {"no end line", "SIG_SAT_LIST_START|1\nA:1:0\n", {{"A", 1, 0}}, {}, false},
        {"end line with carriage return is not the end", "SIG_CHN_END\r\n", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lists = parseChannelData(c.text);
        EXPECT_EQ(lists.satellites, c.satellites);
        EXPECT_EQ(lists.casSystems, c.cas);
        EXPECT_EQ(lists.complete, c.complete);
    }
}

TEST(ChannelDataParser, CutsNamesToTheirFields)
{
    // Forty characters is longer than both name fields, so each name is cut: satellite names to 25
    // characters and CAS names to 15.
    const std::string name(40, 'N');
    const auto lists =
        parseChannelData("SIG_SAT_LIST_START|1\n" + name + ":1:0\nSIG_CAS_LIST_START|1\n" + name +
                         ":0x1\nSIG_CHN_END\n");
    ASSERT_EQ(lists.satellites.size(), 1u);
    EXPECT_EQ(lists.satellites[0].name, std::string(25, 'N'));
    ASSERT_EQ(lists.casSystems.size(), 1u);
    EXPECT_EQ(lists.casSystems[0].name, std::string(15, 'N'));
}

TEST(ChannelDataParser, LongLinesContinueAsTheNextLine)
{
    // 1022 characters fill one line; the rest of the text line is read as another.
    const std::string text =
        "SIG_SAT_LIST_START|2\n" + std::string(1022, 'a') + "Tail:2:1\nSIG_CHN_END\n";
    // The 1022 'a's hold no colon, so the first entry gets a name cut to 25 characters and zero
    // fields. "Tail:2:1" after them becomes the second entry.
    const auto lists = parseChannelData(text);
    ASSERT_EQ(lists.satellites.size(), 2u);
    EXPECT_EQ(lists.satellites[0].name, std::string(25, 'a'));
    EXPECT_EQ(lists.satellites[1], (SatListEntry{"Tail", 2, 1}));
    EXPECT_TRUE(lists.complete);
}

} // namespace
} // namespace tt
