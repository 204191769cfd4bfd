#pragma once

#include "grid/grid_cell.h"
#include "grid/grid_default_cell.h"
#include "grid/grid_types.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tt {

// Fills the cells of an ordinary row, cells[c] being column c, when the row is first needed.
using GridRowSource =
    std::function<void(int row, std::span<const std::unique_ptr<CGridCell>> cells)>;

// The cells of a grid, row by row, with the row heights, the column widths, the fixed
// (header) row and column counts and the four default cells the cells fall back on.
// Callers check positions; cell() answers nullptr outside the grid.
//
// A row's cells are made the first time one of them is asked for, then filled by the row
// source when the row is an ordinary one: until then a row costs its height only, so a
// grid of many rows is set up in the time of its rows shown.
class GridCellStore
{
public:
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return static_cast<int>(m_columnWidths.size()); }
    int fixedRowCount() const { return m_fixedRows; }
    int fixedColumnCount() const { return m_fixedColumns; }
    GridShape shape() const { return {rowCount(), columnCount(), m_fixedRows, m_fixedColumns}; }

    bool isValid(int row, int column) const
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
    }
    CGridCell* cell(int row, int column) const
    {
        if (!isValid(row, column))
            return nullptr;
        Row& r = m_rows[static_cast<std::size_t>(row)];
        if (r.cells.empty())
            fillRow(row);
        return r.cells[static_cast<std::size_t>(column)].get();
    }

    // The source for ordinary rows made from now on; rows made before keep their cells.
    void setRowSource(GridRowSource source) { m_source = std::move(source); }
    // Drops the cells of the ordinary rows among first..last, to be made and filled again
    // when next needed.
    void refreshRows(int first, int last);
    // Rows whose cells have been made.
    int filledRowCount() const;

    // Rows and columns are added or removed at the end; new cells take the defaults. Fewer
    // rows (columns) than fixed ones lower the fixed count.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    // A count above the row (column) count grows the grid to it.
    void setFixedRowCount(int rows);
    void setFixedColumnCount(int columns);
    void clear();

    // -1 outside the grid.
    int rowHeight(int row) const
    {
        if (row < 0 || row >= rowCount())
            return -1;
        return m_rows[static_cast<std::size_t>(row)].height;
    }
    int columnWidth(int column) const
    {
        if (column < 0 || column >= columnCount())
            return -1;
        return m_columnWidths[static_cast<std::size_t>(column)];
    }
    // The position must be inside the grid.
    void setRowHeight(int row, int height)
    {
        m_rows[static_cast<std::size_t>(row)].height = height;
    }
    void setColumnWidth(int column, int width)
    {
        m_columnWidths[static_cast<std::size_t>(column)] = width;
    }

    CGridDefaultCell* defaultCell(bool fixedRow, bool fixedColumn)
    {
        return &m_defaultCells[defaultIndex(fixedRow, fixedColumn)];
    }
    const CGridDefaultCell* defaultCell(bool fixedRow, bool fixedColumn) const
    {
        return &m_defaultCells[defaultIndex(fixedRow, fixedColumn)];
    }

private:
    struct Row
    {
        int height = 0;
        std::vector<std::unique_ptr<CGridCell>> cells;
    };

    static int defaultIndex(bool fixedRow, bool fixedColumn)
    {
        return (fixedRow ? 1 : 0) + (fixedColumn ? 2 : 0);
    }
    const CGridDefaultCell* defaultsFor(int row, int column) const
    {
        return defaultCell(row < m_fixedRows, column < m_fixedColumns);
    }
    unsigned fixedState(int row, int column) const;
    std::unique_ptr<CGridCell> makeCell(int row, int column) const;
    void fillRow(int row) const;
    void refreshFixedState();

    // Rows without cells have not been needed yet; cell() makes them, hence mutable.
    mutable std::vector<Row> m_rows;
    GridRowSource m_source;
    std::vector<int> m_columnWidths;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    CGridDefaultCell m_defaultCells[4]; // ordinary, fixed row, fixed column, fixed both
};

} // namespace tt
