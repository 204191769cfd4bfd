/*
 * Tests moveChannels. The selected rows of the shown view move up or down as a block, and the
 * channels are written back into the slots the view already uses. User list entries of the shown
 * mode follow their channels, and the result reports the new selection, the focus, the span of
 * changed rows and a scroll step. The fixture fills eight channels on two satellites, one of them
 * radio and one HD, and shows the TV mode.
 */
#include "app/channel_moves.h"
#include "channel_fixture.h"
#include "channeldb/user_list.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using Names = std::vector<std::string>;
using Rows = std::vector<int>;

class MoveFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::fillChannels(model.images(), {{10, 0, 0, 0, "A"},
                                            {10, 0, 0, 0, "B"},
                                            {10, 2, 0, 0, "C"},
                                            {10, 0, 0, 0, "D"},
                                            {10, 0, 0, 0, "E"},
                                            {10, 0, 0, 0, "F"},
                                            {10, 1, 0, 0, "R1"},
                                            {20, 0, 0, 0, "X"}});
        model.satList() = {{"Astra", 10, 0}, {"Hotbird", 20, 0}, {"Astra", 10, 1}};
        model.showMode(kModeTv);
    }

    // Names read from the record copies the view holds, in row order.
    Names viewNames() const
    {
        Names names;
        for (const auto& e : model.channelView())
            names.push_back(ConstChannel(e.record.data()).name());
        return names;
    }

    MainWindowModel model{"/tmp"};
};

TEST_F(MoveFixture, UpGathersTheSelectionAboveTheRowBeforeIt)
{
    const auto list1 = userList(model.images().chidx, 1);
    list1.tv().assign({5, 1, 2, 7});
    list1.radio().assign({2, 6}); // the radio part is not the mode's part: it stays
    userList(model.images().chidx, 4).tv().assign({2});

    // The span runs from row 1 (B), just above the first selected row, to row 5 (F). The selected
    // C and F come first in view order, then B, D and E, so focus goes to the top selected row.
    const auto r = moveChannels(model, {5, 2}, MoveDirection::Up, 0);
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(test::tableNames(model.images()), (Names{"A", "C", "F", "B", "D", "E", "R1", "X"}));
    EXPECT_EQ(viewNames(), (Names{"A", "C", "F", "B", "D", "E", "X"}));
    EXPECT_EQ(model.channelView()[2].position, 2); // rows keep their slots
    EXPECT_EQ(r.selectedRows, (Rows{1, 2}));
    EXPECT_EQ(r.focusRow, 1);
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 5);
    EXPECT_EQ(r.scrollDelta, 0);
    EXPECT_TRUE(model.modified());
    // Entries follow their channels: C, F, B, X.
    EXPECT_EQ(list1.tv().positions(), (std::vector<std::int32_t>{2, 3, 1, 7}));
    EXPECT_EQ(list1.radio().positions(), (std::vector<std::int32_t>{2, 6}));
    // List 4's entry for C follows it from slot 2 to slot 1.
    EXPECT_EQ(userList(model.images().chidx, 4).tv().positions(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(model.channelRow(1).text, "     2    C");
    // C is the HD channel, and row 1 now shows it with the HD flag.
    EXPECT_TRUE(model.channelRow(1).hd);
}

TEST_F(MoveFixture, DownPutsTheUnselectedRowsFirst)
{
    // The span runs from row 0 to row 3 (D), the row after the last selected one. B and D come
    // first, then A and C, and focus goes to the bottom selected row.
    const auto r = moveChannels(model, {0, 2}, MoveDirection::Down, 0);
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(test::tableNames(model.images()), (Names{"B", "D", "A", "C", "E", "F", "R1", "X"}));
    EXPECT_EQ(r.selectedRows, (Rows{2, 3}));
    EXPECT_EQ(r.focusRow, 3);
}

TEST_F(MoveFixture, MovesInsideOneSatelliteUseThatSatellitesSlots)
{
    test::fillChannels(model.images(), {{10, 0, 0, 0, "A"},
                                        {20, 0, 0, 0, "X"},
                                        {10, 0, 0, 0, "B"},
                                        {20, 0, 0, 0, "Y"},
                                        {20, 0, 0, 0, "Z"}});
    userList(model.images().chidx, 2).tv().assign({3, 1, 0});
    model.entryClicked(2);
    ASSERT_EQ(viewNames(), (Names{"X", "Y", "Z"}));
    // In the Hotbird view (slots 1, 3 and 4), X and Y trade places, so only slots 1 and 3 are
    // rewritten and A and B in slots 0 and 2 stay. The list entries for Y and X swap with them.
    ASSERT_TRUE(moveChannels(model, {0}, MoveDirection::Down, 0).moved);
    EXPECT_EQ(test::tableNames(model.images()), (Names{"A", "Y", "B", "X", "Z"}));
    EXPECT_EQ(userList(model.images().chidx, 2).tv().positions(),
              (std::vector<std::int32_t>{1, 3, 0}));
    // Entry 0, All, shows the rewritten table in slot order.
    model.entryClicked(0);
    EXPECT_EQ(viewNames(), (Names{"A", "Y", "B", "X", "Z"}));
}

TEST_F(MoveFixture, NothingMovesAtTheEdgesWithoutSelectionOrOutsideSat)
{
    const auto before = model.images();
    // Row 6 (X) is the last TV row and row 0 is the first, so neither can move past the edge; with
    // row 0 selected, the whole block stays.
    EXPECT_FALSE(moveChannels(model, {6}, MoveDirection::Down, 0).moved);
    EXPECT_FALSE(moveChannels(model, {0, 3}, MoveDirection::Up, 0).moved);
    EXPECT_FALSE(moveChannels(model, {}, MoveDirection::Up, 0).moved);
    EXPECT_TRUE(channelMoveKeysActive(model));
    model.categoryClicked(4); // "SD/HD"
    // Outside the SAT category the move keys are off, and a move does nothing.
    EXPECT_FALSE(channelMoveKeysActive(model));
    EXPECT_FALSE(moveChannels(model, {1}, MoveDirection::Up, 0).moved);
    EXPECT_EQ(model.images(), before);
    EXPECT_FALSE(model.modified());
}

TEST(ChannelMoves, InRadioModeTheRadioPartsFollowAndTheTvPartsStay)
{
    MainWindowModel model("/tmp");
    test::fillChannels(
        model.images(),
        {{10, 1, 0, 0, "R0"}, {10, 0, 0, 0, "T1"}, {10, 1, 0, 0, "R2"}, {10, 1, 0, 0, "R3"}});
    model.satList() = {{"Astra", 10, 0}, {"Astra", 10, 1}};
    const auto list = userList(model.images().chidx, 3);
    list.radio().assign({3, 0});
    // Slots 2 and 3 in the TV part: a TV rewrite would swap them.
    list.tv().assign({1, 2, 3});
    model.showMode(kModeRadio);
    ASSERT_EQ(model.channelRowCount(), 3);

    // Row 2 is R3 at slot 3; it trades places with R2, so slots 2 and 3 swap channels and R3's
    // radio entry goes from 3 to 2.
    ASSERT_TRUE(moveChannels(model, {2}, MoveDirection::Up, 0).moved);
    EXPECT_EQ(test::tableNames(model.images()), (Names{"R0", "T1", "R3", "R2"}));
    EXPECT_EQ(list.radio().positions(), (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(list.tv().positions(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(ChannelMoves, ScrollsOneRowWhenTheBlockLeavesTheVisibleRows)
{
    MainWindowModel model("/tmp");
    std::vector<test::Ch> channels;
    // append(), as "C" + std::to_string(i) draws a false -Wrestrict from g++ 12 at -O3.
    for (int i = 0; i < 30; ++i)
        channels.push_back({10, 0, 0, 0, std::string("C").append(std::to_string(i))});
    test::fillChannels(model.images(), channels);
    model.showMode(kModeTv);
    struct Case
    {
        Rows selected;
        MoveDirection direction;
        int firstVisible;
        int scroll;
    };
    // With ten visible rows starting at firstVisible 5 (rows 5 to 14), a block that lands at row 4
    // scrolls up one and one that lands at row 15 scrolls down one. From first row 4, or landing
    // at row 14, it stays in view. The moves add up across the cases, but all thirty channels
    // differ only in name.
    const Case cases[] = {
        {{5}, MoveDirection::Up, 5, -1},    {{5}, MoveDirection::Up, 4, 0},
        {{14}, MoveDirection::Down, 5, 1},  {{13}, MoveDirection::Down, 5, 0},
        {{5, 9}, MoveDirection::Up, 5, -1}, {{10, 14}, MoveDirection::Down, 5, 1},
    };
    for (const auto& c : cases) {
        const auto r = moveChannels(model, c.selected, c.direction, c.firstVisible);
        EXPECT_EQ(r.scrollDelta, c.scroll) << c.selected.front() << " from " << c.firstVisible;
    }
    model.setVisibleRows(30); // every row visible: never scrolls
    EXPECT_EQ(moveChannels(model, {5}, MoveDirection::Up, 5).scrollDelta, 0);
}

} // namespace
} // namespace tt
