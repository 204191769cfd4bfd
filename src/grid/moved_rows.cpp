/*
 * Redraws, reselects, refocuses and scrolls a channel-list grid after a move, using the fields of
 * a MoveResult.
 */
#include "grid/moved_rows.h"

#include "channeldb/move_result.h"
#include "grid/grid_ctrl.h"

namespace tt {

void selectRowBlock(CGridCtrl& grid, const std::vector<int>& rows)
{
    grid.resetSelectedRange();
    // Selects one block across every column, including any rows lying between the listed ones.
    if (!rows.empty())
        grid.setSelectedRange(rows.front(), 0, rows.back(), grid.columnCount() - 1);
}

void showMovedRows(CGridCtrl& grid, const MoveResult& result)
{
    if (!result.moved)
        return;
    grid.refreshRows(result.firstRow, result.lastRow);
    selectRowBlock(grid, result.selectedRows);
    grid.setFocusCell(result.focusRow, 0);
    if (result.scrollDelta != 0)
        grid.setTopRow(grid.topRow() + result.scrollDelta);
    grid.viewport()->update();
}

} // namespace tt
