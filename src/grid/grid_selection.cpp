/*
 * Keeps a grid's selection as a sorted vector of 64-bit keys, with the row in the high half and
 * the column in the low half, so key order is row-major order. Apart from trimming on a shape
 * change, each selection change builds the next sorted key list and passes it to apply, which
 * reports every cell whose state differs. A mouse gesture runs beginGesture, then extendTo for
 * each position, then endGesture; extendTo merges in the kept list.
 */
#include "grid/grid_selection.h"

#include <algorithm>
#include <iterator>

namespace tt {

void GridSelection::setShape(const GridShape& shape)
{
    m_shape = shape;
    // Cells beyond the new size are erased directly and not reported; erasing keeps both vectors
    // sorted.
    const auto outside = [&shape](CellKey k) {
        return keyRow(k) >= shape.rows || keyColumn(k) >= shape.columns;
    };
    std::erase_if(m_selected, outside);
    std::erase_if(m_kept, outside);
    if (!shape.contains(m_focus))
        m_focus = {};
    if (!shape.contains(m_anchor))
        m_anchor = {};
    // Cells that now lie in the fixed rows or columns leave through apply, so their redraw is
    // reported.
    std::vector<CellKey> ordinary;
    ordinary.reserve(m_selected.size());
    for (CellKey k : m_selected)
        if (keyRow(k) >= shape.fixedRows && keyColumn(k) >= shape.fixedColumns)
            ordinary.push_back(k);
    if (ordinary.size() != m_selected.size())
        apply(std::move(ordinary));
}

void GridSelection::setListMode(bool on)
{
    m_listMode = on;
    m_singleRow = false;
}

void GridSelection::setSingleRow(bool on)
{
    m_singleRow = on;
    // Reselects the focus row across all ordinary columns: with focus (5, 2), one fixed column and
    // four columns, that is row 5, columns 1 to 3.
    if (on && m_listMode && m_shape.contains(m_focus) && !m_selected.empty() &&
        m_focus.row >= m_shape.fixedRows)
        selectRange({m_focus.row, m_shape.fixedColumns, m_focus.row, m_shape.columns - 1});
}

bool GridSelection::isSelected(int row, int column) const
{
    // Negative positions are rejected before key casts them to unsigned; the binary search relies
    // on m_selected being sorted.
    if (!m_enabled || row < 0 || column < 0)
        return false;
    return std::binary_search(m_selected.begin(), m_selected.end(), key(row, column));
}

GridCellRange GridSelection::range() const
{
    if (m_selected.empty())
        return {};
    // Sorted keys put the smallest row first and the largest last, but the columns need a full
    // scan: cells (2, 5) and (3, 1) give rows 2 to 3 and columns 1 to 5.
    GridCellRange range;
    range.minRow = keyRow(m_selected.front());
    range.maxRow = keyRow(m_selected.back());
    range.minColumn = keyColumn(m_selected.front());
    range.maxColumn = range.minColumn;
    for (CellKey k : m_selected) {
        range.minColumn = std::min(range.minColumn, keyColumn(k));
        range.maxColumn = std::max(range.maxColumn, keyColumn(k));
    }
    return range;
}

std::vector<int> GridSelection::rows() const
{
    std::vector<int> rows;
    for (CellKey k : m_selected)
        if (rows.empty() || rows.back() != keyRow(k))
            rows.push_back(keyRow(k));
    return rows;
}

bool GridSelection::selectRange(GridCellRange range)
{
    if (range == GridCellRange{}) {
        apply({});
        return true;
    }
    if (!m_enabled)
        return false;
    // Only values from 0 up to below the fixed count are raised: with one fixed row, rows 0 to 3
    // become 1 to 3, while negative values stay negative and fail the check below.
    auto raise = [](int& value, int fixed) {
        if (value >= 0 && value < fixed)
            value = fixed;
    };
    raise(range.minRow, m_shape.fixedRows);
    raise(range.maxRow, m_shape.fixedRows);
    raise(range.minColumn, m_shape.fixedColumns);
    raise(range.maxColumn, m_shape.fixedColumns);
    if (range.minRow < 0 || range.minColumn < 0 || range.maxRow >= m_shape.rows ||
        range.maxColumn >= m_shape.columns || range.minRow > range.maxRow ||
        range.minColumn > range.maxColumn)
        return false;
    std::vector<CellKey> next;
    fillRectangle(range.minRow, range.minColumn, range.maxRow, range.maxColumn, next);
    apply(std::move(next));
    return true;
}

bool GridSelection::canSelectAll() const
{
    return m_enabled && m_shape.fixedRows < m_shape.rows && m_shape.fixedColumns < m_shape.columns;
}

void GridSelection::selectAll()
{
    selectRange({m_shape.fixedRows, m_shape.fixedColumns, m_shape.rows - 1, m_shape.columns - 1});
}

bool GridSelection::selectRows(const std::vector<int>& rows)
{
    // When selection is disabled or there are no ordinary columns, only an empty list succeeds,
    // and it clears the selection.
    if (!m_enabled || m_shape.columns <= m_shape.fixedColumns)
        return rows.empty() && selectRange({});
    std::vector<CellKey> next;
    for (const int row : rows) {
        if (row < m_shape.fixedRows || row >= m_shape.rows)
            return false;
        fillRectangle(row, m_shape.fixedColumns, row, m_shape.columns - 1, next);
    }
    // Rows may come in any order or repeat, so the keys are sorted and duplicates removed before
    // apply.
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    apply(std::move(next));
    return true;
}

GridCellId GridSelection::focusTarget(GridCellId cell) const
{
    if (m_listMode && m_keyColumn >= m_shape.fixedColumns && m_keyColumn < m_shape.columns &&
        cell.row >= m_shape.fixedRows && cell.column >= m_shape.fixedColumns)
        cell.column = m_keyColumn;
    return cell;
}

bool GridSelection::setFocus(GridCellId cell)
{
    cell = focusTarget(cell);
    if (!m_shape.contains(cell))
        cell = {};
    const GridCellId old = m_focus;
    if (old == cell)
        return false;
    m_focus = cell;
    // The old cell is reported before the new one, then the focus move as a whole.
    if (m_cellChanged) {
        if (old.isValid())
            m_cellChanged(old);
        if (cell.isValid())
            m_cellChanged(cell);
    }
    if (m_focusMoved)
        m_focusMoved(old, cell);
    return true;
}

void GridSelection::placeAnchor(GridCellId cell, bool extend)
{
    if (!extend)
        m_anchor = cell;
    else if (!m_shape.contains(m_anchor))
        m_anchor = m_shape.contains(m_focus) ? m_focus : cell;
}

void GridSelection::beginGesture(bool keep)
{
    if (keep)
        m_kept = m_selected;
    else
        m_kept.clear();
}

void GridSelection::extendTo(GridCellId cell, GridSpan span)
{
    if (!m_enabled || !m_shape.contains(cell))
        return;
    // An anchor outside the grid makes the span start at the reached cell itself.
    const GridCellId anchor = m_shape.contains(m_anchor) ? m_anchor : cell;
    int minRow = std::min(anchor.row, cell.row);
    int maxRow = std::max(anchor.row, cell.row);
    int minColumn = std::min(anchor.column, cell.column);
    int maxColumn = std::max(anchor.column, cell.column);
    bool keep = !m_kept.empty();
    switch (span) {
    case GridSpan::Rows:
        // Single-row list mode selects only the reached row and drops the kept cells.
        if (m_listMode && m_singleRow) {
            minRow = maxRow = cell.row;
            keep = false;
        }
        minColumn = m_shape.fixedColumns;
        maxColumn = m_shape.columns - 1;
        break;
    case GridSpan::Columns:
        minRow = m_shape.fixedRows;
        maxRow = m_shape.rows - 1;
        break;
    case GridSpan::Cells:
        break;
    }
    // Only the minimums are clamped: with the anchor at (0, 0), cell (4, 3), and one fixed row and
    // column, the span covers rows 1 to 4 and columns 1 to 3.
    minRow = std::max(minRow, m_shape.fixedRows);
    minColumn = std::max(minColumn, m_shape.fixedColumns);
    std::vector<CellKey> next;
    fillRectangle(minRow, minColumn, maxRow, maxColumn, next);
    if (keep) {
        std::vector<CellKey> merged;
        merged.reserve(next.size() + m_kept.size());
        // set_union needs both lists sorted and yields a sorted list holding shared cells once.
        std::set_union(next.begin(), next.end(), m_kept.begin(), m_kept.end(),
                       std::back_inserter(merged));
        next.swap(merged);
    }
    apply(std::move(next));
}

void GridSelection::followKey(GridCellId cell)
{
    m_kept.clear();
    extendTo(cell, m_listMode ? GridSpan::Rows : GridSpan::Cells);
}

void GridSelection::reset()
{
    m_kept.clear();
    apply({});
    setFocus({});
    m_anchor = {};
}

void GridSelection::fillRectangle(int minRow, int minColumn, int maxRow, int maxColumn,
                                  std::vector<CellKey>& keys) const
{
    if (minRow > maxRow || minColumn > maxColumn)
        return;
    keys.reserve(static_cast<std::size_t>(maxRow - minRow + 1) *
                 static_cast<std::size_t>(maxColumn - minColumn + 1));
    // Rows in the outer loop and columns in the inner one append keys in ascending order, which
    // apply and set_union depend on.
    for (int r = minRow; r <= maxRow; ++r)
        for (int c = minColumn; c <= maxColumn; ++c)
            keys.push_back(key(r, c));
}

void GridSelection::apply(std::vector<CellKey> next)
{
    // Only the cells whose state differs are reported.
    auto a = m_selected.begin();
    auto b = next.begin();
    // A merge walk over both sorted lists: an old {A, C} and a next {B, C} report A and B, but not
    // C.
    while (a != m_selected.end() && b != next.end()) {
        if (*a < *b) {
            changed(*a++);
        } else if (*b < *a) {
            changed(*b++);
        } else {
            ++a;
            ++b;
        }
    }
    for (; a != m_selected.end(); ++a)
        changed(*a);
    for (; b != next.end(); ++b)
        changed(*b);
    m_selected.swap(next);
}

void GridSelection::changed(CellKey k) const
{
    if (m_cellChanged)
        m_cellChanged({keyRow(k), keyColumn(k)});
}

} // namespace tt
