/*
 * Makes and keeps a grid's cells lazily. A row's cells are made only when fillRow runs for it.
 * Each cell takes its default cell and fixed state bits from its position, and only ordinary rows
 * are then handed to the row source. Count changes add or drop rows and columns at the end.
 * Fixed-count changes restamp the fixed bits and defaults of every cell already made.
 */
#include "grid/grid_cell_store.h"

#include <algorithm>

namespace tt {

unsigned GridCellStore::fixedState(int row, int column) const
{
    unsigned state = 0;
    // A cell in both a fixed row and a fixed column gets Fixed, FixedRow and FixedColumn together.
    if (row < m_fixedRows)
        state |= GridState::Fixed | GridState::FixedRow;
    if (column < m_fixedColumns)
        state |= GridState::Fixed | GridState::FixedColumn;
    return state;
}

std::unique_ptr<CGridCell> GridCellStore::makeCell(int row, int column) const
{
    auto cell = std::make_unique<CGridCell>(defaultsFor(row, column));
    cell->setState(fixedState(row, column));
    return cell;
}

void GridCellStore::fillRow(int row) const
{
    auto& cells = m_rows[static_cast<std::size_t>(row)].cells;
    cells.reserve(static_cast<std::size_t>(columnCount()));
    for (int c = 0; c < columnCount(); ++c)
        cells.push_back(makeCell(row, c));
    // Fixed rows are never handed to the source, so their contents stay as they were made.
    if (m_source && row >= m_fixedRows)
        m_source(row, cells);
}

void GridCellStore::refreshRows(int first, int last)
{
    first = std::max(first, m_fixedRows); // no source fills the fixed ones again
    // A last row beyond the grid is clamped. When first ends above last, nothing is dropped.
    last = std::min(last, rowCount() - 1);
    for (int r = first; r <= last; ++r)
        m_rows[static_cast<std::size_t>(r)].cells.clear();
}

int GridCellStore::filledRowCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(),
                                          [](const Row& row) { return !row.cells.empty(); }));
}

void GridCellStore::refreshFixedState()
{
    constexpr unsigned fixedBits = GridState::Fixed | GridState::FixedRow | GridState::FixedColumn;
    for (int r = 0; r < rowCount(); ++r) {
        auto& cells = m_rows[static_cast<std::size_t>(r)].cells;
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            CGridCell& cell = *cells[static_cast<std::size_t>(c)];
            // Only the three fixed bits are replaced; any other state bits the cell carries stay.
            cell.setState((cell.state() & ~fixedBits) | fixedState(r, c));
            // The default cell is switched too, so unset format, font and margin follow the cell's
            // new kind.
            cell.setDefaults(defaultsFor(r, c));
        }
    }
}

void GridCellStore::setRowCount(int rows)
{
    const int oldRows = rowCount();
    if (rows < oldRows) {
        m_rows.resize(static_cast<std::size_t>(rows));
        // Shrinking below the fixed count lowers it: 3 fixed rows and setRowCount(2) leave 2 fixed
        // rows.
        m_fixedRows = std::min(m_fixedRows, rows);
        return;
    }
    m_rows.reserve(static_cast<std::size_t>(rows));
    const int ordinaryHeight = defaultCell(false, false)->height();
    // New rows get a height but no cells. A row inside the fixed count takes the fixed-row default
    // height.
    for (int r = oldRows; r < rows; ++r)
        m_rows.emplace_back().height =
            r < m_fixedRows ? defaultCell(true, false)->height() : ordinaryHeight;
}

void GridCellStore::setColumnCount(int columns)
{
    const int oldColumns = columnCount();
    if (columns < oldColumns) {
        for (Row& row : m_rows)
            row.cells.resize(static_cast<std::size_t>(columns));
        m_columnWidths.resize(static_cast<std::size_t>(columns));
        m_fixedColumns = std::min(m_fixedColumns, columns);
        return;
    }
    for (int c = oldColumns; c < columns; ++c)
        m_columnWidths.push_back(defaultCell(false, c < m_fixedColumns)->width());
    for (int r = 0; r < rowCount(); ++r) {
        auto& cells = m_rows[static_cast<std::size_t>(r)].cells;
        if (cells.empty())
            continue; // made with every column when first needed
        cells.reserve(static_cast<std::size_t>(columns));
        for (int c = oldColumns; c < columns; ++c)
            cells.push_back(makeCell(r, c));
    }
}

void GridCellStore::setFixedRowCount(int rows)
{
    // Rows added here to reach the count are made while m_fixedRows still holds the old value, so
    // they get the ordinary row height.
    if (rows > rowCount())
        setRowCount(rows);
    m_fixedRows = rows;
    refreshFixedState();
}

void GridCellStore::setFixedColumnCount(int columns)
{
    if (columns > columnCount())
        setColumnCount(columns);
    m_fixedColumns = columns;
    refreshFixedState();
}

void GridCellStore::clear()
{
    // With the source dropped, rows made after clear stay unfilled until a new source is set. The
    // four default cells are kept.
    m_source = nullptr;
    m_rows.clear();
    m_columnWidths.clear();
    m_fixedRows = 0;
    m_fixedColumns = 0;
}

} // namespace tt
