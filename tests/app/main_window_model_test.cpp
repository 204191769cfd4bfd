/*
 * Tests MainWindowModel's view logic without a window: which categories and entries each mode
 * offers, and which channel slots a focused category and entry show. It also covers how rows read,
 * which clicks move the focus, what reset clears, and how names are decoded for display while the
 * stored bytes stay. ViewFixture's nine channels cover SD, HD and radio, free and scrambled,
 * locked, mixed case, a name that starts with a non-printing byte, and an empty name.
 */
#include "app/main_window_model.h"
#include "channel_fixture.h"
#include "channeldb/channel.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "channeldb/user_list.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::Ch;

// A small database: channels in table order, a satellite list with a satellite listed in
// both modes and one with identifier 0, and a conditional-access list.
class ViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Ch channels[] = {
            {10, 0, 0x0, 0, "zdf"},      // 0
            {10, 2, 0x2, 1, "ARD HD"},   // 1
            {20, 1, 0x0, 0, "Radio Z"},  // 2
            {20, 0, 0x4, 0, "3sat"},     // 3
            {10, 0, 0x6, 0, "\x05News"}, // 4
            {20, 2, 0x0, 0, "Arte"},     // 5
            {10, 1, 0x2, 1, "ANTENNE"},  // 6
            {20, 0, 0x0, 0, "ZDF"},      // 7
            {10, 0, 0x0, 0, ""},         // 8
        };
        test::fillChannels(model.images(), {std::begin(channels), std::end(channels)});
        model.satList() = {{"Astra", 10, 0},
                           {"Hotbird", 20, 0},
                           {"Hotbird", 20, 1},
                           {"Any", 0, 0},
                           {"Astra", 10, 1}};
        model.casList() = {{"Mediaguard", 0x2}, {"Eurodec", 0x4}};
    }

    // Slots of the view's rows, in row order.
    std::vector<int> positions() const
    {
        std::vector<int> out;
        for (const auto& e : model.channelView())
            out.push_back(e.position);
        return out;
    }

    // Focuses a category and an entry as the window's clicks do.
    std::vector<int> show(Category category, int entry)
    {
        model.categoryClicked(static_cast<int>(category));
        model.entryClicked(entry);
        return positions();
    }

    MainWindowModel model{"/tmp/folder"};
};

TEST_F(ViewFixture, StartsEmptyAndTheModeButtonsAreInertWithoutAMode)
{
    EXPECT_EQ(model.mode(), kModeNone);
    EXPECT_EQ(model.pin(), "7391");
    EXPECT_EQ(model.address(), "");
    EXPECT_EQ(model.visibleRows(), 10);
    EXPECT_EQ(model.backupPath(), "/tmp/folder");
    // Without a mode, a mode button does nothing and returns false.
    EXPECT_FALSE(model.modeButtonClicked(kModeTv));
    EXPECT_EQ(model.mode(), kModeNone);
    EXPECT_TRUE(model.categoryRows().empty());
}

TEST_F(ViewFixture, CategoriesPerModeAndTheStartingSelection)
{
    model.showMode(kModeTv);
    EXPECT_EQ(model.categoryRows(),
              (std::vector<std::string>{"SAT", "User", "A-Z", "FTA/CAS", "SD/HD"}));
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.focusedEntry(), 0);
    // Only TV-mode satellites are listed, the one with id 0 among them.
    EXPECT_EQ(model.entryRows(), (std::vector<std::string>{"All", "Astra", "Hotbird", "Any"}));
    // All in TV mode shows every SD and HD slot in slot order, leaving out the radio slots 2 and
    // 6.
    EXPECT_EQ(positions(), (std::vector<int>{0, 1, 3, 4, 5, 7, 8}));

    model.categoryClicked(3);
    // Switching modes moves the focus from category 3 back to category 0. Radio has no SD/HD
    // category, its SAT entries follow the radio entries' list order, and clicking the mode
    // already shown returns false.
    EXPECT_TRUE(model.modeButtonClicked(kModeRadio));
    EXPECT_EQ(model.categoryRows(), (std::vector<std::string>{"SAT", "User", "A-Z", "FTA/CAS"}));
    EXPECT_EQ(model.focusedCategory(), 0);
    EXPECT_EQ(model.entryRows(), (std::vector<std::string>{"All", "Hotbird", "Astra"}));
    EXPECT_EQ(positions(), (std::vector<int>{2, 6}));
    EXPECT_FALSE(model.modeButtonClicked(kModeRadio));
}

TEST_F(ViewFixture, EntryRowsPerCategory)
{
    setUserListName(model.images().menudata, 2, "Sports");
    model.showMode(kModeTv);
    model.categoryClicked(1);
    // Ten user lists; list number 2 shows its stored name at entry 1, and the others show default
    // names.
    ASSERT_EQ(model.entryRows().size(), 10u);
    EXPECT_EQ(model.entryRows()[0], "User 1");
    EXPECT_EQ(model.entryRows()[1], "Sports");
    EXPECT_EQ(model.entryRows()[2], "User 3");
    model.categoryClicked(2);
    // Twenty-six letter entries, then one for every other first character.
    ASSERT_EQ(model.entryRows().size(), 27u);
    EXPECT_EQ(model.entryRows()[0], "A (a)");
    EXPECT_EQ(model.entryRows()[25], "Z (z)");
    EXPECT_EQ(model.entryRows()[26], "others");
    model.categoryClicked(3);
    // FTA first, then each conditional-access list entry in list order.
    EXPECT_EQ(model.entryRows(), (std::vector<std::string>{"FTA", "Mediaguard", "Eurodec"}));
    model.categoryClicked(4);
    EXPECT_EQ(model.entryRows(), (std::vector<std::string>{"SD", "HD"}));
    EXPECT_EQ(model.focusedEntry(), 0);
}

TEST_F(ViewFixture, ChannelsPerCategoryAndEntry)
{
    struct Case
    {
        int mode;
        Category category;
        int entry;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {kModeTv, Category::Sat, 1, {0, 1, 4, 8}},
        {kModeTv, Category::Sat, 2, {3, 5, 7}},
        {kModeTv, Category::Sat, 3, {0, 1, 3, 4, 5, 7, 8}}, // identifier 0: every TV channel
        {kModeRadio, Category::Sat, 1, {2}},
        {kModeRadio, Category::Sat, 2, {6}},
        {kModeTv, Category::AZ, 0, {1, 5}},     // "ARD HD" < "arte"
        {kModeTv, Category::AZ, 25, {7, 0}},    // "ZDF" and "zdf": as the sort leaves them
        {kModeTv, Category::AZ, 26, {8, 4, 3}}, // "", "\x05news", "3sat"
        {kModeRadio, Category::AZ, 0, {6}},
        {kModeRadio, Category::AZ, 17, {2}},
        {kModeTv, Category::FtaCas, 0, {0, 5, 7, 8}},
        {kModeTv, Category::FtaCas, 1, {1, 4}},
        {kModeTv, Category::FtaCas, 2, {3, 4}},
        {kModeRadio, Category::FtaCas, 1, {6}},
        {kModeTv, Category::SdHd, 0, {0, 3, 4, 7, 8}},
        {kModeTv, Category::SdHd, 1, {1, 5}},
    };
    // FTA/CAS entries match on mask bits: slot 4 with mask 0x6 shows under both Mediaguard (0x2)
    // and Eurodec (0x4), and FTA holds mask 0. A-Z letter entries ignore case, and entry 26 takes
    // names that start with no letter.
    for (const auto& c : cases) {
        model.showMode(c.mode);
        EXPECT_EQ(show(c.category, c.entry), c.positions)
            << "mode " << c.mode << " category " << static_cast<int>(c.category) << " entry "
            << c.entry;
    }
}

TEST_F(ViewFixture, UserListsShowThePartOfTheModeInListOrder)
{
    const auto list = userList(model.images().chidx, 3);
    list.tv().assign({7, 0, 4, 9, -1}); // 9 and -1 lie outside the valid channels
    list.radio().assign({6, 2});
    model.showMode(kModeTv);
    EXPECT_EQ(show(Category::User, 2), (std::vector<int>{7, 0, 4}));
    // Entry 0 is user list 1, which is empty, so its view is empty too.
    EXPECT_TRUE(show(Category::User, 0).empty());
    model.modeButtonClicked(kModeRadio);
    // After the mode switch, list 3 shows its radio part in list order.
    EXPECT_EQ(show(Category::User, 2), (std::vector<int>{6, 2}));
}

TEST_F(ViewFixture, RowTextsAndIcons)
{
    model.showMode(kModeTv);
    const auto rows = model.channelRows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (ChannelRow{"     1    zdf", false, false, false}));
    // The second flag follows a nonzero conditional-access mask (row 3 is scrambled only). Row 1
    // is HD, scrambled and locked, so it sets all three flags.
    EXPECT_EQ(rows[1], (ChannelRow{"     2    ARD HD", true, true, true}));
    // The text is the row number right-aligned in six places, then four spaces and the name, with
    // the leading byte not shown.
    EXPECT_EQ(rows[3], (ChannelRow{"     4    News", false, true, false}));
    EXPECT_EQ(rows[6], (ChannelRow{"     7    ", false, false, false}));
    // The record copy is what the row shows, with its slot.
    EXPECT_EQ(model.channelView()[3].position, 4);
    EXPECT_EQ(ConstChannel(model.channelView()[3].record.data()).name(), "\x05News");
}

TEST_F(ViewFixture, SelectionRules)
{
    model.showMode(kModeTv);
    EXPECT_FALSE(model.categorySelectionMoved(0)); // already focused
    // categorySelectionMoved returns true only for a row that was not focused, and it focuses
    // entry 0, so SD/HD shows the SD slots.
    EXPECT_TRUE(model.categorySelectionMoved(4));
    EXPECT_EQ(model.focusedEntry(), 0);
    EXPECT_EQ(positions(), (std::vector<int>{0, 3, 4, 7, 8}));
    EXPECT_TRUE(model.entrySelectionMoved(1));
    EXPECT_FALSE(model.entrySelectionMoved(1));
    // SD/HD has only entries 0 and 1, so row 2 moves nothing and the HD view stays.
    EXPECT_FALSE(model.entrySelectionMoved(2)); // no such row
    EXPECT_EQ(positions(), (std::vector<int>{1, 5}));
    // An entry of -1 leaves no entry focused; the click after it refocuses SD.
    model.rebuildEntries(-1);
    EXPECT_EQ(model.focusedEntry(), -1);
    model.entryClicked(0);
    EXPECT_EQ(positions(), (std::vector<int>{0, 3, 4, 7, 8}));

    model.setModified(true);
    // Reset must clear the modified flag set just before, along with the mode, all rows and both
    // lists.
    model.reset();
    EXPECT_EQ(model.mode(), kModeNone);
    EXPECT_FALSE(model.modified());
    EXPECT_TRUE(model.categoryRows().empty());
    EXPECT_TRUE(model.entryRows().empty());
    EXPECT_TRUE(model.channelView().empty());
    EXPECT_TRUE(model.satList().empty());
    EXPECT_TRUE(model.casList().empty());
}

TEST(MainWindowModelNames, ListsShowNamesDecodedInTheirSetsAndTheBytesStay)
{
    MainWindowModel model{"/tmp/folder"};
    const Ch channels[] = {
        {10, 0, 0x0, 0, "\x01\xBF\xD5\xE0\xD2\xEB\xD9"},
        {10, 0, 0x0, 0, "\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"},
        {10, 0, 0x0, 0, "\xCF\xE5\xF0\xE2\xFB\xE9 HD"},
    };
    test::fillChannels(model.images(), {std::begin(channels), std::end(channels)});
    model.satList() = {{"\xD2\xE2\xE5\xF0\xFC", 10, 0}};
    const ChannelImages before = model.images();

    struct Case
    {
        NameCharset charset;
        std::string satellite;
        std::string lastChannel;
    };
    const Case cases[] = {
        {NameCharset::Iso8859_1, "\xC3\x92\xC3\xA2\xC3\xA5\xC3\xB0\xC3\xBC",
         "\xC3\x8F\xC3\xA5\xC3\xB0\xC3\xA2\xC3\xBB\xC3\xA9 HD"},
        {NameCharset::Windows1251, "Тверь", "Первый HD"},
    };
    for (const auto& c : cases) {
        model.setNameCharset(c.charset);
        model.showMode(kModeTv);
        EXPECT_EQ(model.entryRows(), (std::vector<std::string>{"All", c.satellite}));
        const auto rows = model.channelRows();
        ASSERT_EQ(rows.size(), 3u);
        // The first two names read the same under both default sets, so their rows have one
        // expected text for all cases. The satellite name and the third channel name change with
        // the set chosen.
        EXPECT_EQ(rows[0].text, "     1    Первый");
        EXPECT_EQ(rows[1].text, "     2    ΕΡΤ Ελληνικά");
        EXPECT_EQ(rows[2].text, "     3    " + c.lastChannel);
    }
    // Decoding only changes what the rows show; the images keep their bytes.
    EXPECT_EQ(model.images(), before);
}

} // namespace
} // namespace tt
