#pragma once

#include "grid/grid_cell.h"
#include "grid/grid_default_cell.h"
#include "grid/grid_types.h"

#include <memory>
#include <vector>

namespace tt {

// The cells of a grid, row by row, with the row heights, the column widths, the fixed
// (header) row and column counts and the four default cells the cells fall back on.
// Callers check positions; cell() answers nullptr outside the grid.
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
        return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].get();
    }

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
    void refreshFixedState();

    std::vector<Row> m_rows;
    std::vector<int> m_columnWidths;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    CGridDefaultCell m_defaultCells[4]; // ordinary, fixed row, fixed column, fixed both
};

} // namespace tt
