/*
 * Maps between cell indices and viewport pixels for a scroll area, reading row heights and column
 * widths from the cell store. Layout is lazy: invalidate marks it dirty and queues ensure on the
 * event loop, and the scrolling and hit-testing methods call ensure themselves first. ensure sets
 * the vertical range in rows and the horizontal range in pixels. Positions are computed left to
 * right and mirrored by visualX at the public boundary for right-to-left layouts. The navigation
 * helpers skip rows of zero height and columns of zero width.
 */
#include "grid/grid_geometry.h"

#include "grid/grid_cell_store.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace tt {

void GridGeometry::invalidate()
{
    // While dirty, the repaint asked for when it became so is still to come.
    if (m_dirty)
        return;
    m_dirty = true;
    // m_area is the context object, so the queued call is dropped if the area is destroyed before
    // it runs.
    QMetaObject::invokeMethod(
        &m_area, [this] { ensure(); }, Qt::QueuedConnection);
    m_area.viewport()->update();
}

void GridGeometry::ensure()
{
    // m_inLayout blocks re-entry when setting ranges or policies resizes the viewport. A relayout
    // asked for meanwhile only sets m_dirty, and the loop below picks it up.
    if (!m_dirty || m_inLayout)
        return;
    m_inLayout = true;
    // Showing or hiding a scroll bar resizes the viewport, which can ask for another pass.
    for (int pass = 0; pass < 4 && m_dirty; ++pass) {
        m_dirty = false;
        QScrollBar* vertical = m_area.verticalScrollBar();
        vertical->setRange(0, maxTopRow());
        vertical->setPageStep(std::max(1, rowsFittingFrom(scrollTop())));
        // Example: ordinary width 900, client width 600, fixed width 100, so 500 px are available
        // and the range is 0 to 400.
        const int available = std::max(0, clientSize().width() - fixedWidth());
        QScrollBar* horizontal = m_area.horizontalScrollBar();
        horizontal->setRange(0, std::max(0, ordinaryWidth() - available));
        horizontal->setPageStep(std::max(1, available));
        // The scroll area shows or hides its bars later on its own; do it now so that the
        // viewport size (and a stretch to fit) is right at once. This may resize the
        // viewport and ask for another pass.
        if (m_area.isVisible())
            m_area.setVerticalScrollBarPolicy(m_area.verticalScrollBarPolicy());
    }
    m_inLayout = false;
    m_area.viewport()->update();
}

void GridGeometry::relayout()
{
    m_dirty = true;
    ensure();
}

QSize GridGeometry::clientSize() const
{
    if (m_area.isVisible())
        return m_area.viewport()->size();
    // A hidden grid has not laid out its scroll bars yet: predict them.
    QSize size = m_area.contentsRect().size();
    const Qt::ScrollBarPolicy horizontal = m_area.horizontalScrollBarPolicy();
    // The horizontal bar's height is taken off first, so the row-fit test below uses the reduced
    // height.
    if (horizontal == Qt::ScrollBarAlwaysOn ||
        (horizontal == Qt::ScrollBarAsNeeded && ordinaryWidth() > size.width() - fixedWidth()))
        size.rheight() -= m_area.horizontalScrollBar()->sizeHint().height();
    const Qt::ScrollBarPolicy vertical = m_area.verticalScrollBarPolicy();
    bool rowsFit = true;
    int height = fixedHeight();
    for (int r = m_cells.fixedRowCount(); r < m_cells.rowCount() && rowsFit; ++r) {
        height += m_cells.rowHeight(r);
        rowsFit = height <= size.height();
    }
    if (vertical == Qt::ScrollBarAlwaysOn || (vertical == Qt::ScrollBarAsNeeded && !rowsFit))
        size.rwidth() -= m_area.verticalScrollBar()->sizeHint().width();
    return size;
}

int GridGeometry::ordinaryWidth() const
{
    int total = 0;
    for (int c = m_cells.fixedColumnCount(); c < m_cells.columnCount(); ++c)
        total += m_cells.columnWidth(c);
    return total;
}

int GridGeometry::scrollTop() const
{
    // The vertical bar's value counts ordinary rows, so it is added to the fixed row count.
    return m_cells.fixedRowCount() + m_area.verticalScrollBar()->value();
}

int GridGeometry::fixedHeight() const
{
    int height = 0;
    for (int r = 0; r < m_cells.fixedRowCount(); ++r)
        height += m_cells.rowHeight(r);
    return height;
}

int GridGeometry::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < m_cells.fixedColumnCount(); ++c)
        width += m_cells.columnWidth(c);
    return width;
}

// Walks up from the last row while the rows still fit; the highest row from which the rest fits is
// the largest top. Example: fixed rows 1, rows 1 to 10 each 20 high, 100 px available. Rows 10 to
// 6 fit, r stops at 5, and the result is 6 - 1 = 5. If the last row alone is too tall, the min
// keeps that row as the top.
int GridGeometry::maxTopRow() const
{
    const int fixedRows = m_cells.fixedRowCount();
    const int rows = m_cells.rowCount();
    const int available = clientSize().height() - fixedHeight();
    int sum = 0;
    int r = rows - 1;
    while (r >= fixedRows) {
        const int height = m_cells.rowHeight(r);
        if (sum + height > available)
            break;
        sum += height;
        --r;
    }
    const int firstFitting = std::min(r + 1, rows - 1);
    return std::max(0, firstFitting - fixedRows);
}

// Counts only whole rows, so a partly shown row is left out. The result is at least 1, so paging
// always moves; it also serves as the vertical page step.
int GridGeometry::rowsFittingFrom(int top) const
{
    const int available = clientSize().height() - fixedHeight();
    int sum = 0;
    int count = 0;
    for (int r = std::max(top, m_cells.fixedRowCount()); r < m_cells.rowCount(); ++r) {
        sum += m_cells.rowHeight(r);
        if (sum > available)
            break;
        ++count;
    }
    return std::max(count, 1);
}

// The same count going upwards from the row above top, used for Page Up.
int GridGeometry::rowsFittingBefore(int top) const
{
    const int available = clientSize().height() - fixedHeight();
    int sum = 0;
    int count = 0;
    for (int r = top - 1; r >= m_cells.fixedRowCount(); --r) {
        sum += m_cells.rowHeight(r);
        if (sum > available)
            break;
        ++count;
    }
    return std::max(count, 1);
}

int GridGeometry::columnOffset(int column) const
{
    int x = 0;
    for (int c = m_cells.fixedColumnCount(); c < column; ++c)
        x += m_cells.columnWidth(c);
    return x;
}

// Fixed rows are summed from row 0. Ordinary rows are summed from scrollTop, with -1 for rows
// above it or starting at or below the viewport's bottom. Example: fixed height 30, top row 5,
// rows 20 high: row 7 is at 30 + 20 + 20 = 70.
int GridGeometry::rowTop(int row) const
{
    if (row < 0 || row >= m_cells.rowCount())
        return -1;
    if (row < m_cells.fixedRowCount()) {
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += m_cells.rowHeight(r);
        return y;
    }
    const int top = scrollTop();
    if (row < top)
        return -1;
    const int bottom = clientSize().height();
    int y = fixedHeight();
    for (int r = top; r < row; ++r) {
        y += m_cells.rowHeight(r);
        if (y >= bottom)
            return -1;
    }
    return y < bottom ? y : -1;
}

Qt::LayoutDirection GridGeometry::direction() const
{
    return m_area.layoutDirection();
}

int GridGeometry::visualX(int x, int width) const
{
    // Mirrors a span, not a point. Example: x = 10 and width 50 in a viewport 400 wide give 340.
    return direction() == Qt::RightToLeft ? m_area.viewport()->width() - x - width : x;
}

QRect GridGeometry::visualRect(const QRect& logical) const
{
    return QRect(visualX(logical.x(), logical.width()), logical.y(), logical.width(),
                 logical.height());
}

QPoint GridGeometry::logicalPoint(const QPoint& pos) const
{
    // A point is mirrored as a 1-pixel span, so x = 0 maps to the viewport width minus 1.
    return QPoint(visualX(pos.x(), 1), pos.y());
}

int GridGeometry::columnLeft(int column) const
{
    return visualX(logicalLeft(column), m_cells.columnWidth(column));
}

// Fixed columns never scroll. Ordinary ones start after them and shift left by the horizontal
// bar's value in pixels.
int GridGeometry::logicalLeft(int column) const
{
    if (column < m_cells.fixedColumnCount()) {
        int x = 0;
        for (int c = 0; c < column; ++c)
            x += m_cells.columnWidth(c);
        return x;
    }
    return fixedWidth() + columnOffset(column) - m_area.horizontalScrollBar()->value();
}

QRect GridGeometry::ordinaryArea() const
{
    return visualRect(logicalOrdinaryArea());
}

QRect GridGeometry::logicalOrdinaryArea() const
{
    const QRect all = m_area.viewport()->rect();
    // Runs from the end of the fixed columns and rows to the viewport's bottom-right corner.
    return QRect(QPoint(fixedWidth(), fixedHeight()), all.bottomRight());
}

QRect GridGeometry::cellsArea() const
{
    // The right edge is the farthest scrolled column end. The bottom adds shown rows until the
    // viewport is filled, and both are cut to the viewport. With no columns the area has no width.
    int right = 0;
    for (int c = 0; c < m_cells.columnCount(); ++c)
        right = std::max(right, logicalLeft(c) + m_cells.columnWidth(c));
    const QSize client = m_area.viewport()->size();
    int bottom = fixedHeight();
    for (int r = scrollTop(); r < m_cells.rowCount() && bottom < client.height(); ++r)
        bottom += m_cells.rowHeight(r);
    return visualRect(
        QRect(0, 0, std::min(right, client.width()), std::min(bottom, client.height())));
}

QRect GridGeometry::cellRect(int row, int column) const
{
    if (!m_cells.isValid(row, column) || m_cells.rowHeight(row) <= 0 ||
        m_cells.columnWidth(column) <= 0)
        return {};
    const int y = rowTop(row);
    if (y < 0)
        return {};
    QRect rect(logicalLeft(column), y, m_cells.columnWidth(column), m_cells.rowHeight(row));
    QRect visible = m_area.viewport()->rect();
    // An ordinary column scrolled partly under the fixed ones gives only its visible part; hidden
    // rows or columns give an empty rectangle.
    if (column >= m_cells.fixedColumnCount())
        visible.setLeft(fixedWidth());
    return visualRect(rect & visible);
}

int GridGeometry::topRow()
{
    ensure();
    return scrollTop();
}

void GridGeometry::setTopRow(int row)
{
    ensure();
    m_area.verticalScrollBar()->setValue(row - m_cells.fixedRowCount());
}

void GridGeometry::scrollRows(int lines)
{
    ensure();
    int top = scrollTop();
    const int step = lines < 0 ? -1 : 1;
    // Steps through nextRow, so hidden rows are not counted, and it stops at either end.
    for (int i = 0; i < std::abs(lines); ++i) {
        const int next = nextRow(top, step);
        if (next < 0)
            break;
        top = next;
    }
    m_area.verticalScrollBar()->setValue(top - m_cells.fixedRowCount());
}

void GridGeometry::scrollPage(bool down)
{
    ensure();
    const int top = scrollTop();
    const int rows = down ? rowsFittingFrom(top) : -rowsFittingBefore(top);
    // QScrollBar clamps the value to its range, so paging past either end stops there.
    m_area.verticalScrollBar()->setValue(top + rows - m_cells.fixedRowCount());
}

bool GridGeometry::scrollTowards(const QPoint& pos)
{
    const QRect area = logicalOrdinaryArea();
    const QPoint at = logicalPoint(pos);
    // Vertical scrolling takes precedence, one row or one column per call.
    if (at.y() > area.bottom())
        scrollRows(1);
    else if (at.y() < area.top())
        scrollRows(-1);
    else if (at.x() > area.right())
        scrollColumn(true);
    else if (at.x() < area.left())
        scrollColumn(false);
    else
        return false;
    return true;
}

void GridGeometry::scrollColumn(bool right)
{
    ensure();
    QScrollBar* bar = m_area.horizontalScrollBar();
    const int offset = bar->value();
    int edge = 0;
    int target = right ? bar->maximum() : 0;
    // Walks column edges in content pixels, including the end edge. Right scrolls to the first
    // edge beyond the offset (or the maximum); left scrolls to the last edge before it (or 0).
    // Example: widths of 100 and offset 150 give 200 to the right and 100 to the left.
    for (int c = m_cells.fixedColumnCount(); c <= m_cells.columnCount(); ++c) {
        if (right && edge > offset) {
            target = edge;
            break;
        }
        if (!right && edge < offset)
            target = edge;
        if (c < m_cells.columnCount())
            edge += m_cells.columnWidth(c);
    }
    bar->setValue(target);
}

void GridGeometry::ensureVisible(int row, int column)
{
    ensure();
    const int fixedRows = m_cells.fixedRowCount();
    if (row >= fixedRows) {
        const int top = scrollTop();
        const int available = clientSize().height() - fixedHeight();
        if (row < top) {
            setTopRow(row);
        } else {
            int sum = 0;
            // The sum stops as soon as it exceeds the available height.
            for (int r = top; r <= row && sum <= available; ++r)
                sum += m_cells.rowHeight(r);
            if (sum > available) {
                // Finds the highest top from which rows first through row all fit, so the row ends
                // up at the bottom edge.
                int first = row;
                int height = m_cells.rowHeight(row);
                while (first - 1 >= fixedRows &&
                       height + m_cells.rowHeight(first - 1) <= available) {
                    --first;
                    height += m_cells.rowHeight(first);
                }
                setTopRow(first);
            }
        }
    }
    if (column >= m_cells.fixedColumnCount()) {
        QScrollBar* bar = m_area.horizontalScrollBar();
        const int left = columnOffset(column);
        const int right = left + m_cells.columnWidth(column);
        const int available = clientSize().width() - fixedWidth();
        if (left < bar->value())
            bar->setValue(left);
        else if (right > bar->value() + available)
            bar->setValue(std::min(left, right - available));
    }
}

GridCellId GridGeometry::cellAt(const QPoint& visualPos)
{
    ensure();
    const QPoint pos = logicalPoint(visualPos);
    if (pos.x() < 0 || pos.y() < 0)
        return {};
    int row = -1;
    int y = 0;
    // Fixed rows are tested from y = 0, then ordinary rows from scrollTop until the viewport's
    // bottom; hidden rows never match.
    for (int r = 0; r < m_cells.fixedRowCount() && row < 0; ++r) {
        if (pos.y() < y + m_cells.rowHeight(r) && m_cells.rowHeight(r) > 0)
            row = r;
        y += m_cells.rowHeight(r);
    }
    const int bottom = clientSize().height();
    for (int r = scrollTop(); row < 0 && r < m_cells.rowCount() && y < bottom; ++r) {
        if (pos.y() < y + m_cells.rowHeight(r) && m_cells.rowHeight(r) > 0)
            row = r;
        y += m_cells.rowHeight(r);
    }
    int column = -1;
    for (int c = 0; c < m_cells.columnCount() && column < 0; ++c) {
        const int left = logicalLeft(c);
        // A point over the fixed columns cannot hit an ordinary column scrolled beneath them.
        if (c >= m_cells.fixedColumnCount() && pos.x() < fixedWidth())
            break;
        const int width = m_cells.columnWidth(c);
        if (width > 0 && pos.x() >= left && pos.x() < left + width)
            column = c;
    }
    if (row < 0 || column < 0)
        return {};
    return {row, column};
}

GridCellId GridGeometry::clampedCellAt(const QPoint& visualPos)
{
    ensure();
    const QPoint pos = logicalPoint(visualPos);
    const QRect area = logicalOrdinaryArea();
    // std::max keeps the upper bound at least the lower one, as std::clamp requires, when the
    // ordinary area is empty.
    const int x = std::clamp(pos.x(), area.left(), std::max(area.left(), area.right()));
    const int y = std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom()));
    const QSize client = clientSize();
    int row = -1;
    int top = fixedHeight();
    for (int r = scrollTop(); r < m_cells.rowCount() && top < client.height(); ++r) {
        // Keeps the last shown, non-hidden row as a fallback when y lies below all rows.
        if (m_cells.rowHeight(r) > 0) {
            row = r;
            if (y < top + m_cells.rowHeight(r))
                break;
        }
        top += m_cells.rowHeight(r);
    }
    int column = -1;
    for (int c = m_cells.fixedColumnCount(); c < m_cells.columnCount(); ++c) {
        const int width = m_cells.columnWidth(c);
        if (width <= 0)
            continue;
        const int left = logicalLeft(c);
        // Columns scrolled entirely under the fixed ones are skipped; the column containing x, or
        // else the last column reaching into view, is taken.
        if (left + width <= area.left())
            continue;
        if (left >= client.width())
            break;
        column = c;
        if (x < left + width)
            break;
    }
    if (row < 0 || column < 0)
        return {};
    return {row, column};
}

int GridGeometry::nextRow(int row, int step) const
{
    // Stops at the fixed boundary or the end, never entering fixed rows.
    for (int r = row + step; r >= m_cells.fixedRowCount() && r < m_cells.rowCount(); r += step)
        if (m_cells.rowHeight(r) > 0)
            return r;
    return -1;
}

int GridGeometry::nextColumn(int column, int step) const
{
    for (int c = column + step; c >= m_cells.fixedColumnCount() && c < m_cells.columnCount();
         c += step)
        if (m_cells.columnWidth(c) > 0)
            return c;
    return -1;
}

int GridGeometry::nextColumnTowards(int column, bool right) const
{
    // Moving right means a higher index only for a left-to-right layout.
    return nextColumn(column, right == (direction() == Qt::LeftToRight) ? 1 : -1);
}

int GridGeometry::firstRow() const
{
    // Starts one before the first ordinary row, so that row itself can be returned.
    return nextRow(m_cells.fixedRowCount() - 1, 1);
}

int GridGeometry::lastRow() const
{
    return nextRow(m_cells.rowCount(), -1);
}

int GridGeometry::firstColumn() const
{
    return nextColumn(m_cells.fixedColumnCount() - 1, 1);
}

int GridGeometry::lastColumn() const
{
    return nextColumn(m_cells.columnCount(), -1);
}

} // namespace tt
