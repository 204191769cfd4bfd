#include "grid/grid_cell_store.h"

#include <algorithm>

namespace tt {

unsigned GridCellStore::fixedState(int row, int column) const
{
    unsigned state = 0;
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

void GridCellStore::refreshFixedState()
{
    constexpr unsigned fixedBits = GridState::Fixed | GridState::FixedRow | GridState::FixedColumn;
    for (int r = 0; r < rowCount(); ++r) {
        auto& cells = m_rows[static_cast<std::size_t>(r)].cells;
        for (int c = 0; c < columnCount(); ++c) {
            CGridCell& cell = *cells[static_cast<std::size_t>(c)];
            cell.setState((cell.state() & ~fixedBits) | fixedState(r, c));
            cell.setDefaults(defaultsFor(r, c));
        }
    }
}

void GridCellStore::setRowCount(int rows)
{
    const int oldRows = rowCount();
    if (rows < oldRows) {
        m_rows.resize(static_cast<std::size_t>(rows));
        m_fixedRows = std::min(m_fixedRows, rows);
        return;
    }
    const int columns = columnCount();
    m_rows.reserve(static_cast<std::size_t>(rows));
    for (int r = oldRows; r < rows; ++r) {
        Row row;
        row.height = defaultCell(r < m_fixedRows, false)->height();
        row.cells.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.cells.push_back(makeCell(r, c));
        m_rows.push_back(std::move(row));
    }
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
        cells.reserve(static_cast<std::size_t>(columns));
        for (int c = oldColumns; c < columns; ++c)
            cells.push_back(makeCell(r, c));
    }
}

void GridCellStore::setFixedRowCount(int rows)
{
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
    m_rows.clear();
    m_columnWidths.clear();
    m_fixedRows = 0;
    m_fixedColumns = 0;
}

} // namespace tt
