/*
 * Row dragging runs in three steps. pressOnRowDrag arms the drag. moveRowDrag waits for enough
 * pointer travel, then on each move calls trackDrag, which keeps at most one drop line showing,
 * either in this grid (m_dropRow) or in the drop target (its m_incomingDropRow), and sets the
 * cursor. The auto-scroll timer calls autoScrollTick, which scrolls the target near its top or
 * bottom edge, or scrolls this grid towards the pointer and then re-tracks the drag or extends the
 * selection. dropDraggedRows and cancelDrag both end the gesture and clear both lines, but only
 * dropDraggedRows emits a drop notification.
 */
#include "grid/grid_ctrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

// Dragging with the left button held: extending the selection with scrolling at the edges,
// and selected rows dragged to a drop line here or in the drop target grid.

namespace tt {

// dropLineRect gives a rectangle one pixel high; the 2-pixel pen is drawn along its top edge.
void CGridCtrl::drawDropLine(QPainter& painter, int row)
{
    // Where the dragged block would land: above the row, below the last one, or at the top
    // of an empty list.
    const QRect line = dropLineRect(row);
    if (line.isEmpty())
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(line.left(), line.top(), line.right() + 1, line.top());
}

// row is an insertion index from 0 to rowCount(). rowCount() means below the last row. With only
// fixed rows, y stays at the top of the ordinary area. Example: the last row's top is 200 and its
// height 20, so y = 220, then clamped to the viewport height minus 1.
QRect CGridCtrl::dropLineRect(int row)
{
    if (row < 0)
        return {};
    // Brings the scroll range up to date so rowTop uses the current top row.
    m_geometry.ensure();
    int y = m_geometry.ordinaryArea().top();
    if (row < rowCount()) {
        y = m_geometry.rowTop(row);
        // rowTop gives -1 for a row scrolled out of view; no line is drawn then.
        if (y < 0)
            return {};
    } else if (rowCount() > fixedRowCount()) {
        const int last = m_geometry.rowTop(rowCount() - 1);
        if (last < 0)
            return {};
        y = last + rowHeight(rowCount() - 1);
    }
    // Below a last row that ends at the viewport's edge the line stays inside.
    y = std::min(y, viewport()->height() - 1);
    // Across the row's cells, wherever the direction puts them.
    const QRect cells = m_geometry.cellsArea();
    return QRect(cells.left(), y, cells.width(), 1);
}

void CGridCtrl::setDropTarget(CGridCtrl* target)
{
    // A grid cannot be its own drop target; drops within this grid go through m_dragAndDrop
    // instead.
    m_dropTarget = target == this ? nullptr : target;
}

void CGridCtrl::pressOnRowDrag(QPoint pos)
{
    // m_dragStarted stays false until moveRowDrag sees the pointer travel far enough, so a press
    // alone moves nothing.
    m_mouseMode = MouseMode::DragRows;
    m_dragStart = pos;
    m_dragStarted = false;
    m_dropRow = -1;
}

void CGridCtrl::moveRowDrag()
{
    // Example: with a start distance of 10, a move from (5,5) to (9,10) has a Manhattan length of
    // 9, so the drag has not begun.
    if (!m_dragStarted &&
        (m_lastMousePos - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_dragStarted) {
        // Esc ends the drag; the filter sees it before a window that takes Esc itself.
        qApp->installEventFilter(this);
        m_dragStarted = true;
    }
    trackDrag(m_lastMousePos);
    QPoint at;
    int step = 0;
    // Over the target, scrolling is wanted only inside its edge margins. Elsewhere it is wanted
    // only when this grid reorders its own rows and the pointer has left the ordinary area.
    const bool scroll = overDropTarget(m_lastMousePos, at)
                            ? targetScrollStep(at, step)
                            : m_dragAndDrop && !m_geometry.ordinaryArea().contains(m_lastMousePos);
    // The timer is started only when it is idle, so repeated moves do not keep resetting its
    // interval.
    if (!scroll)
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start();
}

void CGridCtrl::dropDraggedRows()
{
    qApp->removeEventFilter(this);
    m_mouseMode = MouseMode::None;
    m_dragStarted = false;
    m_leftDownCell = {};
    int targetRow = -1;
    if (m_dropTarget) {
        // The target row is read before showDropLine(-1, …) resets it to -1.
        targetRow = m_dropTarget->m_incomingDropRow;
        m_dropTarget->showDropLine(-1, m_dropTarget->m_incomingDropRow);
    }
    // m_dropRow is copied for the same reason before its line is cleared.
    const int row = m_dropRow;
    showDropLine(-1, m_dropRow);
    viewport()->unsetCursor();
    m_selection.endGesture();
    // A drop on the target takes precedence over a drop in this grid; each notification carries
    // the insertion row.
    if (targetRow >= 0)
        emit notify(GridNotify::DropOnTarget, targetRow, 0);
    else if (row >= 0)
        emit notify(GridNotify::Drop, row, 0);
}

// With no ordinary rows the insertion point is fixedRowCount(). Otherwise the position is clamped
// to the nearest ordinary cell, so a pointer beyond the rows still gives a row. Example: a cell
// spans y 100 to 119, so its centre y is 109; y = 112 returns row + 1.
int CGridCtrl::dropRowAt(QPoint pos)
{
    if (rowCount() == fixedRowCount())
        return fixedRowCount();
    const GridCellId cell = m_geometry.clampedCellAt(pos);
    if (!isValid(cell))
        return -1;
    // The lower half of a row drops after it.
    const QRect rect = m_geometry.cellRect(cell.row, cell.column);
    return pos.y() >= rect.center().y() ? cell.row + 1 : cell.row;
}

// shown refers to this grid's m_dropRow or m_incomingDropRow. The whole viewport is repainted so
// that the old line is erased along with the new one drawn.
void CGridCtrl::showDropLine(int row, int& shown)
{
    if (row != shown) {
        shown = row;
        viewport()->update();
    }
}

bool CGridCtrl::overDropTarget(QPoint pos, QPoint& targetPos) const
{
    if (!m_dropTarget || !m_dropTarget->isVisible())
        return false;
    QWidget* port = m_dropTarget->viewport();
    // The target is another widget, so the point is mapped through global coordinates.
    targetPos = port->mapFromGlobal(viewport()->mapToGlobal(pos));
    return port->rect().contains(targetPos);
}

bool CGridCtrl::targetScrollStep(QPoint targetPos, int& step) const
{
    const QRect area = m_dropTarget->m_geometry.ordinaryArea();
    // step is -1 within kDropScrollMargin pixels of the top of the target's ordinary area, +1 near
    // its bottom, and 0 elsewhere.
    step = targetPos.y() < area.top() + kDropScrollMargin      ? -1
           : targetPos.y() > area.bottom() - kDropScrollMargin ? 1
                                                               : 0;
    return step != 0;
}

void CGridCtrl::trackDrag(QPoint pos)
{
    QPoint at;
    if (overDropTarget(pos, at)) {
        showDropLine(-1, m_dropRow);
        m_dropTarget->showDropLine(m_dropTarget->dropRowAt(at), m_dropTarget->m_incomingDropRow);
    } else {
        if (m_dropTarget)
            m_dropTarget->showDropLine(-1, m_dropTarget->m_incomingDropRow);
        // A position that yields no row while reordering is allowed keeps the last line shown.
        if (const int row = m_dragAndDrop ? dropRowAt(pos) : -1; row >= 0)
            showDropLine(row, m_dropRow);
        else if (!m_dragAndDrop)
            showDropLine(-1, m_dropRow);
    }
    // The pointer says whether a release here would drop the rows.
    const bool drops = m_dropRow >= 0 || (m_dropTarget && m_dropTarget->m_incomingDropRow >= 0);
    viewport()->setCursor(drops ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

// Returns true whenever the pointer is over the target, so autoScrollTick does not scroll this
// grid as well. Inside the target but away from its margins, the timer stops.
bool CGridCtrl::dragScrollTick()
{
    QPoint at;
    int step = 0;
    if (!overDropTarget(m_lastMousePos, at))
        return false;
    if (targetScrollStep(at, step)) {
        m_dropTarget->m_geometry.scrollRows(step);
        // Scrolling moved rows under the pointer, so the target's drop row is recomputed.
        trackDrag(m_lastMousePos);
    } else {
        m_autoScroll.stop();
    }
    return true;
}

void CGridCtrl::selectPressedRow(GridCellId cell)
{
    // A press on a selected row that never became a drag acts as a plain click.
    m_selection.placeAnchor(cell, false);
    // The anchor is placed without extending, a new gesture begins, and the selection is extended
    // with the row-selection span.
    m_selection.setFocus(cell);
    m_selection.beginGesture(false);
    emit notify(GridNotify::SelChanging, cell.row, cell.column);
    m_selection.extendTo(cell, spanOf(MouseMode::SelectRows));
    viewport()->update();
}

void CGridCtrl::dragTo(GridCellId cell)
{
    // Repeats for the same cell are dropped, so SelChanging fires once per newly reached cell.
    if (cell == m_dragCell)
        return;
    m_dragCell = cell;
    emit notify(GridNotify::SelChanging, cell.row, cell.column);
    // Column selection leaves the focus cell where it is.
    if (m_mouseMode != MouseMode::SelectColumns)
        m_selection.setFocus(cell);
    m_selection.extendTo(cell, spanOf(m_mouseMode));
}

void CGridCtrl::autoScrollTick()
{
    // The timer can outlive the gesture; it stops itself on the first tick after the mouse mode is
    // cleared.
    if (m_mouseMode == MouseMode::None) {
        m_autoScroll.stop();
        return;
    }
    if (m_mouseMode == MouseMode::DragRows && dragScrollTick())
        return;
    const QPoint pos = m_lastMousePos;
    // scrollTowards returns false once the pointer is back inside the ordinary area, so there is
    // nothing left to scroll.
    if (!m_geometry.scrollTowards(pos)) {
        m_autoScroll.stop();
        return;
    }
    if (m_mouseMode == MouseMode::DragRows) {
        trackDrag(pos);
        return;
    }
    GridCellId cell = m_geometry.clampedCellAt(pos);
    if (!isValid(cell))
        return;
    if (m_mouseMode == MouseMode::SelectColumns)
        cell.row = fixedRowCount();
    dragTo(cell);
}

bool CGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application only once a drag has started, and it consumes Esc
    // so that no other widget acts on it.
    if (event->type() == QEvent::KeyPress && m_dragStarted &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelDrag();
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Undoes the drag like dropDraggedRows, but also stops the timer and emits nothing.
void CGridCtrl::cancelDrag()
{
    qApp->removeEventFilter(this);
    m_autoScroll.stop();
    m_mouseMode = MouseMode::None;
    m_dragStarted = false;
    m_leftDownCell = {};
    if (m_dropTarget)
        m_dropTarget->showDropLine(-1, m_dropTarget->m_incomingDropRow);
    showDropLine(-1, m_dropRow);
    viewport()->unsetCursor();
    m_selection.endGesture();
}

} // namespace tt
