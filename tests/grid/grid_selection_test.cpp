/*
 * Tests GridSelection on its own, with no widget, on a shape of rows, columns, fixed rows and
 * fixed columns. With the shape {5, 3, 1, 1}, select-all covers rows 1 to 4 and columns 1 to 2.
 * The fixture records each cell reported as changed and each focus move as a from-to pair, which
 * lets tests check exactly what would be repainted. Ranges read top, left, bottom, right, and the
 * checks go through rows, range, anchor, focus and these recorded reports.
 */
#include "grid/grid_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tt {
namespace {

using Rows = std::vector<int>;

// A selection over a grid of 10 rows x 3 columns, recording what it reports, driven the way
// the grid drives it for clicks and keys.
class GridSelectionTest : public ::testing::Test
{
protected:
    GridSelectionTest()
    {
        // Ten rows, three columns, and no fixed rows or columns.
        selection.setShape({10, 3, 0, 0});
        selection.setCellChanged([this](GridCellId cell) { changed.push_back(cell); });
        selection.setFocusMoved([this](GridCellId from, GridCellId to) {
            focusMoves.push_back(from);
            focusMoves.push_back(to);
        });
    }

    // The order matters: the anchor is placed (a shift click keeps the old one), then the focus,
    // then a gesture that keeps the current selection when Ctrl is held, extended to the cell by
    // whole rows in list mode and by cells otherwise.
    void click(GridCellId cell, bool shift = false, bool ctrl = false)
    {
        selection.placeAnchor(cell, shift);
        selection.setFocus(cell);
        selection.beginGesture(ctrl);
        selection.extendTo(cell, selection.listMode() ? GridSpan::Rows : GridSpan::Cells);
        selection.endGesture();
    }

    // A key press places the anchor and focus the same way but runs no gesture; followKey updates
    // the selection from them.
    void key(GridCellId cell, bool shift = false)
    {
        selection.placeAnchor(cell, shift);
        selection.setFocus(cell);
        selection.followKey(cell);
    }

    // Every cell is tested in row-major order, so the result is sorted by row, then by column.
    std::vector<GridCellId> selectedCells() const
    {
        std::vector<GridCellId> cells;
        for (int r = 0; r < selection.shape().rows; ++r)
            for (int c = 0; c < selection.shape().columns; ++c)
                if (selection.isSelected(r, c))
                    cells.push_back({r, c});
        return cells;
    }

    GridSelection selection;
    std::vector<GridCellId> changed;
    std::vector<GridCellId> focusMoves;
};

TEST_F(GridSelectionTest, ClicksSelectRowsCtrlAddsAndShiftSpansFromTheAnchor)
{
    selection.setListMode(true);
    click({1, 0});
    EXPECT_EQ(selection.rows(), Rows{1});
    // One row of three columns gives 3 cells.
    EXPECT_EQ(selection.count(), 3);
    // Ctrl adds row 4 and moves the anchor there.
    click({4, 2}, false, true);
    EXPECT_EQ(selection.rows(), (Rows{1, 4}));
    EXPECT_EQ(selection.anchor(), (GridCellId{4, 2}));
    // Shift without Ctrl spans from the kept anchor and drops row 1.
    click({6, 0}, true);
    EXPECT_EQ(selection.rows(), (Rows{4, 5, 6}));
    EXPECT_EQ(selection.anchor(), (GridCellId{4, 2}));
    // With both held, rows 2 to 4 join the kept 4 to 6, and range reports their bounding box over
    // all three columns.
    click({2, 1}, true, true);
    EXPECT_EQ(selection.rows(), (Rows{2, 3, 4, 5, 6}));
    EXPECT_EQ(selection.range(), (GridCellRange{2, 0, 6, 2}));
    EXPECT_EQ(selection.focus(), (GridCellId{2, 1}));
    // A plain click clears everything else.
    click({7, 0});
    EXPECT_EQ(selection.rows(), Rows{7});
}

TEST_F(GridSelectionTest, SingleRowSelectionKeepsOneRowWhateverTheModifiers)
{
    selection.setListMode(true);
    selection.setSingleRow(true);
    click({1, 0});
    // Neither Ctrl nor Shift, on a click or a key, lets more than one row be selected.
    click({4, 0}, false, true);
    EXPECT_EQ(selection.rows(), Rows{4});
    click({6, 0}, true);
    EXPECT_EQ(selection.rows(), Rows{6});
    key({7, 0}, true);
    EXPECT_EQ(selection.rows(), Rows{7});
}

TEST_F(GridSelectionTest, ShiftKeysExtendFromTheAnchorAndPlainKeysMoveIt)
{
    // Cell mode: the rectangle between anchor and focus.
    key({2, 1});
    // The rectangle from anchor 2,1 to focus 3,2 holds four cells.
    key({3, 1}, true);
    key({3, 2}, true);
    EXPECT_EQ(selectedCells(), (std::vector<GridCellId>{{2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(selection.anchor(), (GridCellId{2, 1}));
    // A focus above the anchor still gives an ordered range.
    key({1, 2}, true);
    EXPECT_EQ(selection.range(), (GridCellRange{1, 1, 2, 2}));
    // A plain key selects one cell and moves the anchor there.
    key({5, 0});
    EXPECT_EQ(selectedCells(), (std::vector<GridCellId>{{5, 0}}));
    EXPECT_EQ(selection.anchor(), (GridCellId{5, 0}));

    // Shift without an anchor starts at the focus cell.
    selection.setAnchor({});
    // Rows 5 and 6 are selected, since the focus was at 5,0.
    key({6, 0}, true);
    EXPECT_EQ(selection.rows(), (Rows{5, 6}));
}

TEST_F(GridSelectionTest, AKeyDuringACtrlDragDropsTheKeptRows)
{
    selection.setListMode(true);
    click({1, 0});
    // A Ctrl drag starts at row 4 and keeps row 1.
    selection.placeAnchor({4, 0}, false);
    selection.beginGesture(true);
    selection.extendTo({5, 0}, GridSpan::Rows);
    EXPECT_EQ(selection.rows(), (Rows{1, 4, 5}));
    selection.extendTo({4, 0}, GridSpan::Rows); // dragging back keeps row 1, drops row 5
    EXPECT_EQ(selection.rows(), (Rows{1, 4}));
    // A key in the middle ends the kept part: row 1 is gone afterwards.
    key({6, 0});
    selection.extendTo({7, 0}, GridSpan::Rows); // the drag goes on from the key's anchor
    EXPECT_EQ(selection.rows(), (Rows{6, 7}));
}

TEST_F(GridSelectionTest, OnlyCellsWhoseStateChangedAreReported)
{
    selection.setListMode(true);
    key({2, 0});
    changed.clear();
    focusMoves.clear();
    key({3, 0});
    // Row 2 leaves, row 3 joins, and the focus moves between two cells.
    std::vector<GridCellId> expected = {{2, 0}, {3, 0}, {2, 0}, {2, 1},
                                        {2, 2}, {3, 0}, {3, 1}, {3, 2}};
    // The two focus cells are reported first, then row 2's three cells, then row 3's.
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(focusMoves, (std::vector<GridCellId>{{2, 0}, {3, 0}}));

    changed.clear();
    // Shift on the cell that is already anchor, focus and selection changes nothing, so nothing is
    // reported.
    key({3, 0}, true);
    EXPECT_TRUE(changed.empty());
}

TEST_F(GridSelectionTest, SelectAllAndRangesLeaveHeadersOut)
{
    // One fixed row and one fixed column.
    selection.setShape({5, 3, 1, 1});
    ASSERT_TRUE(selection.canSelectAll());
    selection.selectAll();
    EXPECT_EQ(selection.range(), (GridCellRange{1, 1, 4, 2}));
    // Four rows by two columns give 8 cells.
    EXPECT_EQ(selection.count(), 8);
    EXPECT_FALSE(selection.isSelected(0, 1));

    struct Case
    {
        GridCellRange asked;
        bool ok;
        GridCellRange result;
    };
    // Each case starts from {2, 1, 3, 2}, and a refused range keeps it.
    const Case cases[] = {
        {{0, 0, 0, 0}, true, {1, 1, 1, 1}}, // raised past the header row and column
        {{2, 1, 3, 2}, true, {2, 1, 3, 2}},   {{-1, -1, -1, -1}, true, {}}, // clears
        {{1, 1, 5, 2}, false, {2, 1, 3, 2}}, // past the last row: unchanged
        {{3, 1, 2, 1}, false, {2, 1, 3, 2}}, // inverted
        {{-1, 1, 2, 1}, false, {2, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(selection.selectRange({2, 1, 3, 2}));
        EXPECT_EQ(selection.selectRange(c.asked), c.ok);
        EXPECT_EQ(selection.range(), c.result);
    }

    // Nothing to select: no ordinary cells, or selection switched off.
    selection.setShape({1, 3, 1, 0});
    EXPECT_FALSE(selection.canSelectAll());
    selection.setShape({5, 3, 0, 0});
    selection.reset();
    selection.setEnabled(false);
    EXPECT_FALSE(selection.canSelectAll());
    EXPECT_FALSE(selection.selectRange({0, 0, 1, 1}));
    EXPECT_TRUE(selection.isEmpty());
}

TEST_F(GridSelectionTest, ResetClearsSelectionFocusAndAnchor)
{
    key({2, 1});
    // Rows 2 to 4 by columns 1 to 2 are selected.
    key({4, 2}, true);
    changed.clear();
    selection.reset();
    EXPECT_TRUE(selection.isEmpty());
    EXPECT_EQ(selection.range(), GridCellRange{});
    EXPECT_EQ(selection.focus(), GridCellId{});
    EXPECT_EQ(selection.anchor(), GridCellId{});
    // Six cells left the selection and the focus cell lost its frame.
    EXPECT_EQ(changed.size(), std::size_t{7});
    EXPECT_EQ(focusMoves.back(), GridCellId{});
}

TEST_F(GridSelectionTest, RemovedRowsTakeTheirCellsFocusAndAnchorAlong)
{
    selection.setListMode(true);
    click({2, 0});
    click({4, 0}, true);
    click({8, 0}, false, true);
    ASSERT_EQ(selection.rows(), (Rows{2, 3, 4, 8}));
    changed.clear();
    // Shrinking to five rows drops row 8 and, with it, the focus and anchor that the last click
    // left there.
    selection.setShape({5, 3, 0, 0});
    EXPECT_EQ(selection.rows(), (Rows{2, 3, 4}));
    EXPECT_EQ(selection.focus(), GridCellId{});
    EXPECT_EQ(selection.anchor(), GridCellId{});
    EXPECT_TRUE(changed.empty()); // the grid repaints as a whole

    // Shift now starts from the clicked cell.
    click({1, 0}, true);
    EXPECT_EQ(selection.rows(), Rows{1});

    // A new header row leaves the selection.
    selection.selectRange({0, 0, 2, 2});
    changed.clear();
    selection.setShape({5, 3, 1, 0});
    EXPECT_EQ(selection.rows(), (Rows{1, 2}));
    // Row 0's three cells are reported as they leave.
    EXPECT_EQ(changed, (std::vector<GridCellId>{{0, 0}, {0, 1}, {0, 2}}));

    // A refill empties everything, also what a Ctrl gesture kept.
    selection.beginGesture(true);
    selection.setShape({});
    selection.setShape({5, 3, 0, 0});
    EXPECT_TRUE(selection.isEmpty());
    selection.placeAnchor({3, 0}, false);
    selection.extendTo({3, 0}, GridSpan::Rows);
    // The new plain extend selects only row 3.
    EXPECT_EQ(selection.rows(), Rows{3});
}

TEST_F(GridSelectionTest, FocusOutsideTheGridIsNone)
{
    // setFocus returns whether the focus changed: the same cell gives false, a cell past the last
    // row becomes no focus, which is a change, and no focus again is not.
    EXPECT_TRUE(selection.setFocus({4, 1}));
    EXPECT_FALSE(selection.setFocus({4, 1}));
    EXPECT_TRUE(selection.setFocus({10, 0}));
    EXPECT_EQ(selection.focus(), GridCellId{});
    EXPECT_FALSE(selection.setFocus({-1, -1}));
}

TEST_F(GridSelectionTest, SwitchingToSingleRowKeepsTheFocusRow)
{
    selection.setListMode(true);
    click({2, 0});
    click({5, 1}, true);
    ASSERT_EQ(selection.rows(), (Rows{2, 3, 4, 5}));
    selection.setSingleRow(true);
    // Row 5 is kept because the last click put the focus there.
    EXPECT_EQ(selection.rows(), Rows{5});
    // Leaving list mode also ends single-row selection.
    selection.setListMode(false);
    EXPECT_FALSE(selection.singleRow());
}

TEST_F(GridSelectionTest, HeaderClickSpansSelectWholeColumnsAndRows)
{
    selection.setShape({6, 4, 1, 1});
    selection.placeAnchor({0, 2}, false);
    // A Columns span from a header cell selects that column over every ordinary row, 1 to 5.
    selection.extendTo({0, 2}, GridSpan::Columns);
    EXPECT_EQ(selection.range(), (GridCellRange{1, 2, 5, 2}));
    // Extending to column 3 widens the span by one column.
    selection.extendTo({1, 3}, GridSpan::Columns);
    EXPECT_EQ(selection.range(), (GridCellRange{1, 2, 5, 3}));
    selection.setAnchor({3, 1});
    // A Rows span with anchor {3, 1} takes row 3 from column 1 on, leaving the fixed column out.
    selection.extendTo({3, 0}, GridSpan::Rows);
    EXPECT_EQ(selection.range(), (GridCellRange{3, 1, 3, 3}));
}

TEST_F(GridSelectionTest, KeyColumnHoldsTheFocusOfListRowsOnly)
{
    selection.setShape({10, 3, 1, 0});
    selection.setKeyColumn(1);
    // Outside list mode the focus stays where it lands.
    selection.setFocus({4, 2});
    EXPECT_EQ(selection.focus(), (GridCellId{4, 2}));
    selection.setListMode(true);
    // In list mode, a focus on column 0 moves to the key column of the same row.
    selection.setFocus({5, 0});
    EXPECT_EQ(selection.focus(), (GridCellId{5, 1}));
    // The header row is no list row; a key column outside the grid is none.
    EXPECT_EQ(selection.focusTarget({0, 2}), (GridCellId{0, 2}));
    // Column 3 is past the last of three columns, so no key column applies.
    selection.setKeyColumn(3);
    EXPECT_EQ(selection.focusTarget({5, 2}), (GridCellId{5, 2}));
}

TEST_F(GridSelectionTest, WholeRowsAreSelectedAtOnce)
{
    selection.setShape({10, 3, 1, 1});
    // The duplicate is merged and the rows come back sorted.
    EXPECT_TRUE(selection.selectRows({6, 2, 6}));
    EXPECT_EQ(selection.rows(), (Rows{2, 6}));
    EXPECT_EQ(selection.count(), 4); // the fixed column is not selected
    changed.clear();
    // Row 0 is fixed, so the whole call is refused, and row 3 is not added either; row 10 is past
    // the end.
    EXPECT_FALSE(selection.selectRows({3, 0}));
    EXPECT_FALSE(selection.selectRows({10}));
    EXPECT_EQ(selection.rows(), (Rows{2, 6}));
    EXPECT_TRUE(changed.empty());
    // An empty list clears the selection and counts as success.
    EXPECT_TRUE(selection.selectRows({}));
    EXPECT_TRUE(selection.isEmpty());
}

} // namespace
} // namespace tt
