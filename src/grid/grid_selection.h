#pragma once

#include "grid/grid_types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tt {

// How a selection widens from the anchor to the cell reached: the cells between them, whole
// rows (list mode, a click on a fixed column) or whole columns (a click on a header row).
enum class GridSpan { Cells, Rows, Columns };

// The selected cells, the focus cell and the selection anchor of one grid, and the rules that
// change them. Fixed (header) cells are never selected. Nothing here draws: the grid is told
// which cells changed their look so that it redraws only those.
class GridSelection
{
public:
    // A cell whose selected or focused state changed.
    using CellChanged = std::function<void(GridCellId cell)>;
    // The focus moved from one cell to another (either may be none).
    using FocusMoved = std::function<void(GridCellId from, GridCellId to)>;

    void setCellChanged(CellChanged changed) { m_cellChanged = std::move(changed); }
    void setFocusMoved(FocusMoved moved) { m_focusMoved = std::move(moved); }

    const GridShape& shape() const { return m_shape; }
    // Follows a change of the grid's size. Cells, focus and anchor outside it are dropped
    // without being reported (the grid is redrawn as a whole); cells that became fixed leave
    // the selection.
    void setShape(const GridShape& shape);

    // [on] Off selects nothing; the selection is expected to be reset first.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    // [off] Whole rows: key moves select rows. Switching clears single-row selection.
    bool listMode() const { return m_listMode; }
    void setListMode(bool on);
    // [off] In list mode only one row is selected by rows-wide gestures. Switching it on keeps
    // just the focus cell's row when anything was selected.
    bool singleRow() const { return m_singleRow; }
    void setSingleRow(bool on);
    // [-1] In list mode, the column the focus of an ordinary row sits in, whatever cell of the
    // row a key or click reached: a screen reader reads the focused cell first, and an icon
    // column says little. -1 leaves the focus where it lands.
    int keyColumn() const { return m_keyColumn; }
    void setKeyColumn(int column) { m_keyColumn = column; }
    // The cell the focus goes to for cell (see keyColumn).
    GridCellId focusTarget(GridCellId cell) const;

    bool isSelected(int row, int column) const;
    int count() const { return static_cast<int>(m_selected.size()); }
    bool isEmpty() const { return m_selected.empty(); }
    // Smallest and largest selected row and column; all -1 when nothing is selected.
    GridCellRange range() const;
    // Rows holding at least one selected cell, ascending.
    std::vector<int> rows() const;

    // Replaces the selection by a rectangle. A row (column) below the fixed count is raised to
    // it; all four -1 clear the selection. Anything else outside the grid, an inverted range,
    // or a disabled selection fails and leaves it as it was.
    bool selectRange(GridCellRange range);
    // Replaces the selection by these whole ordinary rows (the list of rows is any order). A
    // fixed row or one outside the grid, or a disabled selection, fails and changes nothing.
    bool selectRows(const std::vector<int>& rows);
    // Whether selectAll() has any ordinary cell to select.
    bool canSelectAll() const;
    void selectAll();

    GridCellId focus() const { return m_focus; }
    // A cell outside the grid removes the focus. False when the focus stays where it was.
    bool setFocus(GridCellId cell);
    GridCellId anchor() const { return m_anchor; }
    void setAnchor(GridCellId cell) { m_anchor = cell; }
    // Where a click or key lands on cell: the anchor moves there, or with extend (Shift) it
    // stays, starting at the focus cell (else at cell) when there is none.
    void placeAnchor(GridCellId cell, bool extend);

    // A mouse gesture: with keep (Ctrl) the cells selected when it starts stay selected while
    // it extends the selection; ending it forgets them.
    void beginGesture(bool keep);
    void endGesture() { m_kept.clear(); }
    // The selection becomes the span from the anchor to cell, plus the kept cells.
    void extendTo(GridCellId cell, GridSpan span);
    // After a key moved the focus to cell: the span from the anchor to it (rows in list mode),
    // ending any gesture.
    void followKey(GridCellId cell);

    // Clears the selection, the focus and the anchor.
    void reset();

private:
    using CellKey = std::uint64_t;

    static CellKey key(int row, int column)
    {
        return (static_cast<CellKey>(static_cast<std::uint32_t>(row)) << 32) |
               static_cast<std::uint32_t>(column);
    }
    static int keyRow(CellKey k) { return static_cast<int>(k >> 32); }
    static int keyColumn(CellKey k) { return static_cast<int>(k & 0xFFFFFFFFu); }

    void fillRectangle(int minRow, int minColumn, int maxRow, int maxColumn,
                       std::vector<CellKey>& keys) const;
    void apply(std::vector<CellKey> next);
    void changed(CellKey k) const;

    GridShape m_shape;
    bool m_enabled = true;
    bool m_listMode = false;
    bool m_singleRow = false;
    int m_keyColumn = -1;
    std::vector<CellKey> m_selected; // sorted
    std::vector<CellKey> m_kept;     // sorted; what a Ctrl gesture keeps
    GridCellId m_focus;
    GridCellId m_anchor;
    CellChanged m_cellChanged;
    FocusMoved m_focusMoved;
};

} // namespace tt
