/*
 * Unit tests for UserListsEditor, the model behind the user lists window. Its right side lists the
 * current mode's channels grouped by category and narrowed by a find query, and its left side
 * holds the chosen user list's part for that mode, which add, addAt, remove, move and drop edit.
 * Each test builds ChannelImages with fillChannels and userList, then constructs the editor from
 * the images, mode (0 TV, 1 radio), satellite list, visible-row count, zero-based list index and
 * name set. It then compares positions, row texts, result fields, prompter messages and images().
 * The list index is one below the userList number: index 2 shows userList 3.
 */
#include "app/channel_fixture.h"
#include "channeldb/az_order.h"
#include "channeldb/menu_data.h"
#include "editors/list_name_check.h"
#include "editors/user_lists_editor.h"
#include "sample_db/sample_database.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using test::Ch;
using test::ScriptedPrompter;
using Rows = std::vector<int>;

// Satellites 1 and 2; TV, HD and radio channels, some scrambled, one locked, one name with a
// selector byte.
ChannelImages smallDatabase()
{
    ChannelImages images;
    // In the cases below, a second field of 1 makes a radio channel and 2 an HD one, a nonzero
    // third field marks it scrambled and a nonzero fourth marks it locked, while the first field
    // picks the satellite.
    test::fillChannels(images, {
                                   {1, 0, 0, 0, "zeta"},    // 0
                                   {1, 2, 4, 0, "Alpha"},   // 1
                                   {2, 0, 0, 1, "9 Live"},  // 2
                                   {1, 1, 0, 0, "Radio B"}, // 3
                                   {2, 2, 0, 0, "beta"},    // 4
                                   {2, 1, 2, 0, "Radio A"}, // 5
                                   {1, 0, 1, 0,
                                    "\x05"
                                    "Arte"},              // 6
                                   {2, 0, 0, 0, "alpha"}, // 7
                               });
    return images;
}

// There are four entries but only two satellite names, and each mode's category list shows Astra
// and Hotbird once.
const SatList kSats = {{"Astra", 1, 0}, {"Hotbird", 2, 0}, {"Astra", 1, 1}, {"Hotbird", 2, 1}};

std::vector<std::string> rightTexts(const UserListsEditor& e)
{
    std::vector<std::string> out;
    for (int r = 0; r < e.rightRowCount(); ++r)
        out.push_back(e.rightRow(r).text);
    return out;
}

TEST(UserListsEditor, CategoriesAndRightRowsPerMode)
{
    // Mode 0 is TV and 1 is radio. Category -1 keeps the opening choice, and any other value is
    // passed to chooseCategory. categories is checked only when given, and right holds the
    // expected channel positions. In radio mode index 4 is Hotbird, so only position 5 remains.
    struct Case
    {
        int mode;
        int category;
        std::vector<std::string> categories;
        Rows right;
    } cases[] = {
        // "All" is chosen at opening: the fourth entry in TV mode, the third in radio mode.
        {0, -1, {"A-Z", "FTA/CAS", "SD/HD", "All", "Astra", "Hotbird"}, {0, 1, 2, 4, 6, 7}},
        {1, -1, {"A-Z", "FTA/CAS", "All", "Astra", "Hotbird"}, {3, 5}},
        // A-Z: names beginning with a letter sorted, then the others (selector byte, digit).
        {0, 0, {}, {1, 7, 4, 0, 6, 2}},
        {0, 1, {}, {0, 2, 4, 7, 1, 6}},
        {0, 2, {}, {0, 2, 6, 7, 1, 4}},
        {0, 4, {}, {0, 1, 6}},
        {0, 5, {}, {2, 4, 7}},
        {1, 0, {}, {5, 3}},
        {1, 1, {}, {3, 5}},
        {1, 4, {}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " category " << c.category);
        UserListsEditor e(smallDatabase(), c.mode, kSats, 10, 0, NameCharset::Iso8859_1);
        if (!c.categories.empty()) {
            EXPECT_EQ(e.categories(), c.categories);
            EXPECT_EQ(e.categories()[static_cast<std::size_t>(e.currentCategory())], "All");
        }
        if (c.category >= 0) {
            EXPECT_TRUE(e.chooseCategory(c.category));
        }
        EXPECT_EQ(e.rightPositions(), c.right);
    }
}

TEST(UserListsEditor, RowsShowNumberDisplayNameAndIcons)
{
    auto images = smallDatabase();
    userList(images.chidx, 3).tv().assign({6, 1, 2});
    // List index 2 opens userList 3. Rows show a 1-based row number and the name without its
    // selector byte, and the flags follow HD, scrambled and locked: Alpha is HD and scrambled,
    // Arte is scrambled and 9 Live is locked.
    UserListsEditor e(images, 0, kSats, 10, 2, NameCharset::Iso8859_1);
    EXPECT_EQ(e.currentList(), 2);
    EXPECT_EQ(e.leftRow(0), (ChannelRow{"     1    Arte", false, true, false}));
    EXPECT_EQ(e.leftRow(1), (ChannelRow{"     2    Alpha", true, true, false}));
    EXPECT_EQ(e.leftRow(2), (ChannelRow{"     3    9 Live", false, false, true}));
    EXPECT_EQ(rightTexts(e).front(), "     1    zeta");

    // Switching to index 0 succeeds and shows its empty list. Choosing the current list again, or
    // index 10, one past the ten lists, returns false.
    EXPECT_TRUE(e.chooseList(0));
    EXPECT_EQ(e.leftRowCount(), 0);
    EXPECT_FALSE(e.chooseList(0));
    EXPECT_FALSE(e.chooseList(10));
}

TEST(UserListsEditor, AzOrderEqualsTheSelectionSortOnAFullTable)
{
    const auto images = makeSampleDatabase(11, true);
    // The A-Z category of a generated table must match an independent rebuild. TV positions are
    // split by whether the first name byte is an ASCII letter, each group is ordered by
    // azOrderBySelectionSort over azSortKey, and the letter group comes first.
    UserListsEditor e(images, 0, {}, 10, 0, NameCharset::Iso8859_1);
    e.chooseCategory(0);
    const auto table = channelTable(images.chdata);
    std::vector<int> letters, others;
    for (int p = 0; p < table.count(); ++p) {
        if (table[p].isRadio())
            continue;
        const auto first = static_cast<unsigned char>(table[p].data()[layout::ch::kName]);
        (std::isalpha(first) && first < 128 ? letters : others).push_back(p);
    }
    std::vector<int> expected;
    for (auto* group : {&letters, &others}) {
        std::vector<std::string> keys;
        for (const int p : *group)
            keys.push_back(azSortKey(table[p].name()));
        for (const auto i : azOrderBySelectionSort(keys))
            expected.push_back((*group)[i]);
    }
    EXPECT_EQ(e.rightPositions(), expected);
}

TEST(UserListsEditor, AddSkipsDuplicatesAndStopsAtTheLimit)
{
    ScriptedPrompter prompter;
    // Three visible rows. add takes right rows, drops duplicates (row 1 given twice), appends in
    // row order and selects the new rows with focus on the last.
    UserListsEditor e(smallDatabase(), 0, kSats, 3, 0, NameCharset::Iso8859_1);
    // "All": rows 0..5 are positions 0, 1, 2, 4, 6, 7.
    auto r = e.add({4, 1, 1}, prompter);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(e.leftPositions(), (Rows{1, 6}));
    EXPECT_EQ(r.selectedRows, (Rows{0, 1}));
    EXPECT_EQ(r.focusRow, 1);
    EXPECT_FALSE(r.scrollToEnd);

    r = e.add({0, 1, 3, 4}, prompter);
    EXPECT_EQ(e.leftPositions(), (Rows{1, 6, 0, 4}));
    EXPECT_EQ(r.selectedRows, (Rows{2, 3}));
    EXPECT_EQ(r.focusRow, 3);
    // The list now has four rows, more than the three visible, so the view is told to scroll to
    // the end.
    EXPECT_TRUE(r.scrollToEnd);

    // Everything again: nothing added, no message, nothing to select.
    r = e.add({0, 1, 3, 4}, prompter);
    EXPECT_EQ(r.added, 0);
    EXPECT_TRUE(r.selectedRows.empty());
    EXPECT_TRUE(e.add({}, prompter).selectedRows.empty());
    EXPECT_TRUE(prompter.shown.empty());

    // A TV part with 5998 entries takes two of five, then says why it stopped.
    auto images = makeSampleDatabase(2, true);
    // 5998 copies of position 0 leave room for two more below the 6000 limit, and the other three
    // are dropped with one message.
    userList(images.chidx, 1).tv().assign(std::vector<std::int32_t>(5998, 0));
    UserListsEditor full(images, 0, {}, 10, 0, NameCharset::Iso8859_1);
    const auto more = full.add({1, 2, 3, 4, 5}, prompter);
    EXPECT_EQ(more.added, 2);
    EXPECT_EQ(full.leftRowCount(), 6000);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Max. 6000 TV channels!"});
}

TEST(UserListsEditor, RemoveAsksAndTouchesOnlyTheChosenPart)
{
    auto images = smallDatabase();
    for (int k = 1; k <= 10; ++k) {
        userList(images.chidx, k).tv().assign({0, 1, 2, 4});
        userList(images.chidx, k).radio().assign({3, 5});
    }
    // Every list holds the same entries, and index 4 edits only userList 5's TV part.
    UserListsEditor e(images, 0, kSats, 10, 4, NameCharset::Iso8859_1);
    ScriptedPrompter prompter;
    EXPECT_FALSE(e.remove({}, prompter));
    EXPECT_TRUE(prompter.shown.empty());

    prompter.answers = {false, true};
    // The first answer declines and leaves the list as it was. The second removes rows 1 and 3,
    // whatever order they are given in.
    EXPECT_FALSE(e.remove({3, 1}, prompter));
    EXPECT_EQ(e.leftPositions(), (Rows{0, 1, 2, 4}));
    EXPECT_TRUE(e.remove({3, 1}, prompter));
    EXPECT_EQ(e.leftPositions(), (Rows{0, 2}));
    EXPECT_EQ(prompter.allTexts(),
              (std::vector<std::string>{"Delete channels?", "Delete channels?"}));

    auto expected = images;
    userList(expected.chidx, 5).tv().set(1, 2);
    userList(expected.chidx, 5).tv().setCount(2);
    // The expected image differs from the fixture only in userList 5's TV part, cut to positions 0
    // and 2.
    EXPECT_EQ(e.images(), expected);
}

TEST(UserListsEditor, MoveGathersTheSelectionAndScrollsOneRow)
{
    // Each case gives the selected rows, direction, first visible row, resulting order, new
    // selection, focus row and scroll step. The selection gathers beside its first row when moving
    // up and its last row when moving down, and focus goes to the first row going up and the last
    // going down. A block touching the top or the end does not move at all. scroll is -1 or 1 only
    // when focus leaves the visible rows, e.g. row 4 with top 0 and four visible rows.
    struct Case
    {
        Rows selected;
        bool up;
        int top;
        Rows order;
        Rows nowSelected;
        int focus;
        int scroll;
    } cases[] = {
        {{3, 5}, true, 0, {10, 11, 13, 15, 12, 14}, {2, 3}, 2, 0},
        {{0, 2}, false, 0, {11, 13, 10, 12, 14, 15}, {2, 3}, 3, 0},
        {{1, 2}, true, 1, {11, 12, 10, 13, 14, 15}, {0, 1}, 0, -1},
        {{3}, false, 0, {10, 11, 12, 14, 13, 15}, {4}, 4, 1},
        {{3}, false, 1, {10, 11, 12, 14, 13, 15}, {4}, 4, 0},
        {{0, 3}, true, 0, {10, 11, 12, 13, 14, 15}, {}, -1, 0},
        {{2, 5}, false, 0, {10, 11, 12, 13, 14, 15}, {}, -1, 0},
        {{}, true, 0, {10, 11, 12, 13, 14, 15}, {}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case with first row " << c.order.front());
        ChannelImages images;
        std::vector<Ch> channels;
        for (int i = 0; i < 16; ++i)
            channels.push_back({1, 0, 0, 0, "ch" + std::to_string(i)});
        test::fillChannels(images, channels);
        userList(images.chidx, 1).tv().assign({10, 11, 12, 13, 14, 15});
        // Four visible rows, so the list of six can scroll.
        UserListsEditor e(images, 0, {}, 4, 0, NameCharset::Iso8859_1);
        const auto r = e.move(c.selected, c.up, c.top);
        EXPECT_EQ(e.leftPositions(), c.order);
        EXPECT_EQ(r.moved, !c.nowSelected.empty());
        EXPECT_EQ(r.selectedRows, c.nowSelected);
        EXPECT_EQ(r.focusRow, c.focus);
        EXPECT_EQ(r.scrollDelta, c.scroll);
        // Rows are numbered from 1 again after a move, not by their positions.
        EXPECT_EQ(e.leftRow(0).text.substr(0, 6), "     1");
    }
}

// Eight entries 10..17 in user list 1, four visible rows.
UserListsEditor eightEntries()
{
    ChannelImages images;
    std::vector<Ch> channels;
    for (int i = 0; i < 18; ++i)
        channels.push_back({1, 0, 0, 0, "ch" + std::to_string(i)});
    test::fillChannels(images, channels);
    userList(images.chidx, 1).tv().assign({10, 11, 12, 13, 14, 15, 16, 17});
    return UserListsEditor(images, 0, {}, 4, 0, NameCharset::Iso8859_1);
}

TEST(UserListsEditor, DroppedBlockLandsWhereThePressesTakeIt)
{
    // before is the row the block is inserted in front of, counted in the list before the drop,
    // and values past the end clamp to appending. A scattered block gathers in order. Dropping a
    // contiguous block onto its own rows, or just below it, changes nothing.
    struct Case
    {
        const char* what;
        Rows selected;
        int before;
        Rows order; // empty: unchanged
        Rows nowSelected;
        int focus;
    } cases[] = {
        {"block up", {4, 5}, 1, {10, 14, 15, 11, 12, 13, 16, 17}, {1, 2}, 1},
        {"block down", {1, 2}, 6, {10, 13, 14, 15, 11, 12, 16, 17}, {4, 5}, 5},
        {"to the top", {6, 7}, 0, {16, 17, 10, 11, 12, 13, 14, 15}, {0, 1}, 0},
        {"to the end", {0}, 8, {11, 12, 13, 14, 15, 16, 17, 10}, {7}, 7},
        {"past the end", {0}, 99, {11, 12, 13, 14, 15, 16, 17, 10}, {7}, 7},
        {"scattered up", {3, 5}, 1, {10, 13, 15, 11, 12, 14, 16, 17}, {1, 2}, 1},
        {"scattered down", {0, 2}, 6, {11, 13, 14, 15, 10, 12, 16, 17}, {4, 5}, 5},
        {"scattered onto itself", {3, 5}, 4, {10, 11, 12, 13, 15, 14, 16, 17}, {3, 4}, 4},
        {"onto its own top", {2, 3}, 2, {}, {}, -1},
        {"onto its middle", {2, 3}, 3, {}, {}, -1},
        {"onto the row below it", {2, 3}, 4, {}, {}, -1},
        {"nothing selected", {}, 3, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserListsEditor dropped = eightEntries();
        const Rows before = dropped.leftPositions();
        const MoveResult r = dropped.drop(c.selected, c.before);
        EXPECT_EQ(dropped.leftPositions(), c.order.empty() ? before : c.order);
        EXPECT_EQ(r.moved, !c.order.empty());
        EXPECT_EQ(r.selectedRows, c.nowSelected);
        EXPECT_EQ(r.focusRow, c.focus);
        EXPECT_EQ(r.scrollDelta, 0);
        if (!r.moved)
            continue;
        // firstRow and lastRow bound the rows to redraw, and they must cover both the old and the
        // new selection.
        EXPECT_LE(r.firstRow, std::min(c.selected.front(), c.nowSelected.front()));
        EXPECT_GE(r.lastRow, std::max(c.selected.back(), c.nowSelected.back()));
        // Rows outside the span to redraw keep their entries.
        for (int row = 0; row < 8; ++row) {
            const auto at = static_cast<std::size_t>(row);
            if (row < r.firstRow || row > r.lastRow) {
                EXPECT_EQ(dropped.leftPositions()[at], before[at]) << row;
            }
        }

        // The editor's own Ctrl+Up / Ctrl+Down presses, towards the block's new first row
        // (a scattered block gathers on the first), give the same list.
        UserListsEditor pressed = eightEntries();
        Rows rows = c.selected;
        // 20 presses bound the loop if move never reaches the target rows.
        for (int press = 0; press < 20 && rows != c.nowSelected; ++press)
            rows = pressed.move(rows, c.nowSelected.front() < rows.front(), 0).selectedRows;
        EXPECT_EQ(pressed.leftPositions(), dropped.leftPositions());
        EXPECT_EQ(rows, c.nowSelected);
        EXPECT_EQ(pressed.images(), dropped.images());
    }
}

TEST(UserListsEditor, AddAtTheDropRowFollowsTheAddRules)
{
    ScriptedPrompter prompter;
    // These are the same three visible rows and add rules as above, but the new channels are
    // inserted before the given row.
    UserListsEditor e(smallDatabase(), 0, kSats, 3, 0, NameCharset::Iso8859_1);
    // "All": rows 0..5 are positions 0, 1, 2, 4, 6, 7.
    e.add({1, 4}, prompter);
    ASSERT_EQ(e.leftPositions(), (Rows{1, 6}));

    // Right rows 3 and 0 are positions 4 and 0. They are inserted in row order at row 1, pushing
    // position 6 down.
    auto r = e.addAt({3, 0}, 1, prompter);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(e.leftPositions(), (Rows{1, 0, 4, 6}));
    EXPECT_EQ(r.selectedRows, (Rows{1, 2}));
    EXPECT_EQ(r.focusRow, 2);
    EXPECT_FALSE(r.scrollToEnd);

    // Duplicates are skipped, the rest stands together at the row; a row outside clamps.
    r = e.addAt({5, 1, 3}, -4, prompter);
    EXPECT_EQ(e.leftPositions(), (Rows{7, 1, 0, 4, 6}));
    EXPECT_EQ(r.selectedRows, Rows{0});
    r = e.addAt({2}, 99, prompter);
    EXPECT_EQ(e.leftPositions(), (Rows{7, 1, 0, 4, 6, 2}));
    EXPECT_EQ(r.selectedRows, Rows{5});
    EXPECT_TRUE(r.scrollToEnd); // at the end of a list longer than the visible rows
    r = e.addAt({0, 1, 2, 3, 4, 5}, 2, prompter);
    EXPECT_EQ(r.added, 0);
    EXPECT_TRUE(r.selectedRows.empty());
    EXPECT_TRUE(prompter.shown.empty());

    // A full part: as many as fit go in at the row, then the "Max." message.
    auto images = makeSampleDatabase(2, true);
    userList(images.chidx, 1).tv().assign(std::vector<std::int32_t>(5998, 0));
    UserListsEditor full(images, 0, {}, 10, 0, NameCharset::Iso8859_1);
    // Inserted at row 0, the two that fit push the earlier position 0 entries down to row 2.
    const auto more = full.addAt({1, 2, 3, 4, 5}, 0, prompter);
    EXPECT_EQ(more.added, 2);
    EXPECT_EQ(full.leftRowCount(), 6000);
    EXPECT_EQ(full.leftPositions()[0], full.rightPositions()[1]);
    EXPECT_EQ(full.leftPositions()[1], full.rightPositions()[2]);
    EXPECT_EQ(full.leftPositions()[2], 0);
    EXPECT_EQ(more.selectedRows, (Rows{0, 1}));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Max. 6000 TV channels!"});
}

TEST(UserListsEditor, FindNarrowsTheRightRowsKeepingTheirNumbers)
{
    // Matching ignores case and the selector byte, and a shown row keeps its number from the
    // unfiltered list, so the second alpha stays number 6.
    UserListsEditor e(smallDatabase(), 0, kSats, 10, 0, NameCharset::Iso8859_1);
    // "All": zeta, Alpha, 9 Live, beta, Arte (with a selector byte), alpha.
    EXPECT_EQ(e.shownRightRows(), (Rows{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(e.rightFiltered());
    e.findRight("ALP");
    EXPECT_TRUE(e.rightFiltered());
    EXPECT_EQ(e.shownRightRows(), (Rows{1, 5}));
    EXPECT_EQ(e.rightRow(5).text, "     6    alpha");
    e.findRight("rte");
    EXPECT_EQ(e.shownRightRows(), Rows{4}); // the selector byte is not part of the name
    EXPECT_EQ(e.channelName(e.rightPositions()[4]), "Arte");

    // Another category keeps the query.
    e.findRight("a");
    // Changing category reapplies the query, and of the A-Z order only 9 Live lacks an "a".
    EXPECT_TRUE(e.chooseCategory(0)); // A-Z: Alpha, alpha, beta, zeta, Arte, 9 Live
    EXPECT_EQ(e.shownRightRows(), (Rows{0, 1, 2, 3, 4}));
    e.findRight("");
    EXPECT_EQ(e.shownRightRows(), (Rows{0, 1, 2, 3, 4, 5}));
    e.findRight("xyz");
    EXPECT_TRUE(e.shownRightRows().empty());
}

TEST(UserListsEditor, RenameChecksTheTypedTextThenTheLabels)
{
    // checkListName trims surrounding spaces before applying the 15-character limit, so a
    // 17-character entry with edge spaces passes. Blank input asks to clear the field.
    struct Case
    {
        std::string typed;
        std::optional<std::string> name;
        bool clear;
        std::string shown;
    } checks[] = {
        {"  Sports  ", "Sports", false, ""},
        {"Fifteen chars15", "Fifteen chars15", false, ""},
        {" Fifteen chars15 ", "Fifteen chars15", false, ""},
        {"Sixteen chars 16", std::nullopt, false, "Max. no. of characters : 15"},
        {"", std::nullopt, true, "Insert new name."},
        {"   ", std::nullopt, true, "Insert new name."},
    };
    for (const auto& c : checks) {
        ScriptedPrompter prompter;
        const auto r = checkListName(c.typed, "User 1", NameCharset::Iso8859_1, prompter);
        EXPECT_EQ(r.name, c.name) << c.typed;
        EXPECT_EQ(r.clearField, c.clear) << c.typed;
        EXPECT_EQ(prompter.texts(),
                  c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    }

    auto images = smallDatabase();
    setUserListName(images.menudata, 3, "News");
    // List index 1 is userList 2. Its current label gives Unchanged, and the labels of lists 1 and
    // 3 are each Refused with a message.
    UserListsEditor e(images, 0, kSats, 10, 1, NameCharset::Iso8859_1);
    ScriptedPrompter prompter;
    EXPECT_EQ(e.rename("User 2", prompter), ListRenameOutcome::Unchanged);
    EXPECT_EQ(e.rename("User 1", prompter), ListRenameOutcome::Refused);
    EXPECT_EQ(e.rename("News", prompter), ListRenameOutcome::Refused);
    EXPECT_EQ(e.images(), images);
    EXPECT_EQ(e.rename("Movies", prompter), ListRenameOutcome::Renamed);
    EXPECT_EQ(e.labels()[1], "Movies");
    // A rename stores a name for userList 2 in menudata and leaves chdata and chidx untouched.
    EXPECT_TRUE(userListNamed(e.images().menudata, 2));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Name already exists!", "Name already exists!"}));
    EXPECT_EQ(e.images().chdata, images.chdata);
    EXPECT_EQ(e.images().chidx, images.chidx);
}

} // namespace
} // namespace tt
