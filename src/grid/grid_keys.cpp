/*
 * Handles the grid's own keys. Copy, select-all and Ctrl+Tab are dealt with first, and then only
 * navigation keys are accepted. The next focus cell is found through the geometry's navigation
 * helpers and passed through m_selection.focusTarget. keyMove then places the anchor and focus,
 * emits SelChanging before the change and SelChanged after it, and scrolls the cell into view.
 * Shift extends the selection for every navigation key except Tab.
 */
#include "grid/grid_ctrl.h"

#include <QKeyEvent>

#include <algorithm>

// Keyboard navigation and the keys a grid answers itself.

namespace tt {

bool CGridCtrl::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab move within the grid; Ctrl+Tab is handled as a key.
    return false;
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    bool shift = event->modifiers() & Qt::ShiftModifier;
    int key = event->key();
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_Insert)) {
        copySelection();
        event->accept();
        return;
    }
    if (ctrl && key == Qt::Key_A) {
        selectAllCells();
        event->accept();
        return;
    }
    // Shift+Tab can arrive as Tab with Shift held; it is folded into Backtab so that both forms
    // behave the same.
    if (key == Qt::Key_Tab && shift)
        key = Qt::Key_Backtab;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && ctrl) {
        // Ctrl+Tab leaves the grid for the dialog's next (or previous) control.
        QAbstractScrollArea::focusNextPrevChild(key == Qt::Key_Tab);
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        break;
    default:
        // Ctrl+X, Ctrl+V, Delete and F2 would edit; this grid never does.
        event->ignore();
        return;
    }
    event->accept();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (tab)
        shift = false;

    const GridGeometry& geometry = m_geometry;
    const GridCellId focus = focusCell();
    // A focus cell in a fixed row or column counts as no focus.
    if (!isValid(focus) || focus.row < fixedRowCount() || focus.column < fixedColumnCount()) {
        // Without a focus cell any movement key lands on the first ordinary cell.
        const GridCellId first =
            m_selection.focusTarget({geometry.firstRow(), geometry.firstColumn()});
        if (isValid(first))
            keyMove(first, shift);
        return;
    }

    // With a key column the focus never leaves it, so Home and End go by rows.
    const bool rowsOnly = listMode() && keyColumn() >= 0;
    GridCellId next = focus;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (const int r = geometry.nextRow(next.row, key == Qt::Key_Up ? -1 : 1); r >= 0)
            next.row = r;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (const int c = geometry.nextColumnTowards(next.column, key == Qt::Key_Right); c >= 0)
            next.column = c;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const bool down = key == Qt::Key_PageDown;
        const int before = topRow();
        m_geometry.scrollPage(down);
        // Example: focus on row 12, top row 10, and the page moves the top to 18, so scrolled is 8
        // and the focus goes to row 20, clamped to the last row. When nothing scrolls, the focus
        // jumps to the last or first row instead.
        const int scrolled = topRow() - before;
        int r = down ? geometry.lastRow() : geometry.firstRow();
        if (scrolled != 0) {
            r = std::clamp(next.row + scrolled, geometry.firstRow(), geometry.lastRow());
            // A hidden row is passed over in the paging direction first, and backwards only if
            // none is found.
            if (rowHeight(r) <= 0) {
                const int forward = geometry.nextRow(r, down ? 1 : -1);
                r = forward >= 0 ? forward : geometry.nextRow(r, down ? -1 : 1);
            }
        }
        if (r >= 0)
            next.row = r;
        break;
    }
    case Qt::Key_Home:
        next.column = geometry.firstColumn();
        if (ctrl || rowsOnly)
            next.row = geometry.firstRow();
        break;
    case Qt::Key_End:
        next.column = geometry.lastColumn();
        if (ctrl || rowsOnly)
            next.row = geometry.lastRow();
        break;
    case Qt::Key_Tab:
        // Tab wraps to the first column of the next row; at the last cell the focus stays.
        if (const int c = geometry.nextColumn(next.column, 1); c >= 0) {
            next.column = c;
        } else if (const int r = geometry.nextRow(next.row, 1); r >= 0) {
            next = {r, geometry.firstColumn()};
        }
        break;
    case Qt::Key_Backtab:
        if (const int c = geometry.nextColumn(next.column, -1); c >= 0) {
            next.column = c;
        } else if (const int r = geometry.nextRow(next.row, -1); r >= 0) {
            next = {r, geometry.lastColumn()};
        }
        break;
    default:
        break;
    }
    next = m_selection.focusTarget(next);
    // Nothing happens when the target is invalid or is the cell already focused.
    if (!isValid(next) || next == focus)
        return;
    keyMove(next, shift);
}

void CGridCtrl::keyMove(GridCellId next, bool shift)
{
    // The anchor is placed (kept when shift is set) before SelChanging. SelChanged reports the
    // focus as it stands after followKey.
    m_selection.placeAnchor(next, shift);
    emit notify(GridNotify::SelChanging, next.row, next.column);
    m_selection.setFocus(next);
    m_selection.followKey(next);
    const GridCellId focus = focusCell();
    emit notify(GridNotify::SelChanged, focus.row, focus.column);
    ensureVisible(next.row, next.column);
}

} // namespace tt
