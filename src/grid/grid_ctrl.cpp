/*
 * A scrolling grid widget that ties together the cell store, the selection model, the geometry and
 * the cell painter. Setters change the store, pass the new shape to the selection, mark the
 * geometry dirty and tell assistive technology. Mouse press, move and release drive the selection
 * through a gesture whose mouse mode decides whether cells, rows or columns are taken. Painting
 * and hit testing go through the geometry, which is laid out again only when needed. The owner
 * hears of clicks and of selection changes through the notify signal, which is sent before and
 * after each change.
 */
#include "grid/grid_ctrl.h"

#include "grid/grid_accessible.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace tt {

namespace {

// One wheel notch in angle-delta units. Smaller turns build up in m_wheelRemainder.
constexpr int kWheelNotch = 120;

} // namespace

CGridCtrl::CGridCtrl(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The viewport paints every pixel itself, so Qt does not clear it before each paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(m_cells.defaultCell(false, false)->width());
    installGridAccessibility();
    // Selection changes repaint the cells they touch and queue one accessible selection event.
    m_selection.setCellChanged([this](GridCellId cell) { selectionLookChanged(cell); });
    // When the focus cell moves, the fixed cells drawn sunken for the old and the new focus are
    // repainted. The new cell is told to assistive technology only while the grid holds the
    // keyboard focus. m_announcedFocus records what was said, so that focusInEvent and
    // announceFocus do not say it again.
    m_selection.setFocusMoved([this](GridCellId from, GridCellId to) {
        repaintFocusHeaders(from, to);
        if (hasFocus() && gridAccessibility::focusCell(*this, to))
            m_announcedFocus = to;
    });
    m_autoScroll.setInterval(kAutoScrollIntervalMs);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { autoScrollTick(); });
    const int lines = QApplication::wheelScrollLines();
    // -1 is kept and makes wheelEvent scroll whole pages; 0 or any other negative value becomes 3
    // lines.
    m_wheelScrollLines = (lines > 0 || lines == -1) ? lines : 3;
}

CGridCtrl::~CGridCtrl() = default;

// Maps a mouse mode to how far a drag extends the selection. A row drag extends by whole rows, and
// no mode falls back to cells.
GridSpan CGridCtrl::spanOf(MouseMode mode)
{
    switch (mode) {
    case MouseMode::SelectRows:
    case MouseMode::DragRows:
        return GridSpan::Rows;
    case MouseMode::SelectColumns:
        return GridSpan::Columns;
    case MouseMode::SelectCells:
    case MouseMode::None:
        break;
    }
    return GridSpan::Cells;
}

// Every change of counts passes through here, so that the selection knows the new shape. A pressed
// cell that fell outside the grid is forgotten, so the release reports no click for it.
void CGridCtrl::syncShape()
{
    m_selection.setShape(m_cells.shape());
    if (!isValid(m_leftDownCell))
        m_leftDownCell = {};
}

bool CGridCtrl::setRowCount(int rows)
{
    // A negative count is refused. The same count returns true and sends no event.
    if (rows < 0)
        return false;
    if (rows == rowCount())
        return true;
    m_cells.setRowCount(rows);
    syncShape();
    m_geometry.invalidate();
    gridAccessibility::shapeChanged(*this);
    return true;
}

bool CGridCtrl::setColumnCount(int columns)
{
    if (columns < 0)
        return false;
    if (columns == columnCount())
        return true;
    m_cells.setColumnCount(columns);
    syncShape();
    m_geometry.invalidate();
    gridAccessibility::shapeChanged(*this);
    return true;
}

bool CGridCtrl::setFixedRowCount(int rows)
{
    if (rows < 0)
        return false;
    // A count above the row count grows the grid in the store. Unlike setRowCount, the same count
    // still sends a shape event.
    m_cells.setFixedRowCount(rows);
    syncShape();
    m_geometry.invalidate();
    gridAccessibility::shapeChanged(*this);
    return true;
}

bool CGridCtrl::setFixedColumnCount(int columns)
{
    if (columns < 0)
        return false;
    m_cells.setFixedColumnCount(columns);
    syncShape();
    m_geometry.invalidate();
    gridAccessibility::shapeChanged(*this);
    return true;
}

bool CGridCtrl::deleteAllItems()
{
    // The gesture and its scroll timer are stopped before the store empties, so no later tick or
    // mouse move continues it.
    m_autoScroll.stop();
    m_mouseMode = MouseMode::None;
    m_cells.clear();
    m_columnNames.clear();
    m_selection.endGesture();
    syncShape();
    m_leftDownCell = {};
    // Scrolled back to the origin, since the old offsets mean nothing for an empty grid.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    m_geometry.invalidate();
    gridAccessibility::shapeChanged(*this);
    return true;
}

bool CGridCtrl::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount() || height < 0)
        return false;
    m_cells.setRowHeight(row, height);
    m_geometry.invalidate();
    return true;
}

bool CGridCtrl::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= columnCount() || width < 0)
        return false;
    m_cells.setColumnWidth(column, width);
    m_geometry.invalidate();
    return true;
}

void CGridCtrl::stretchColumnsToFit()
{
    // The geometry is laid out first, so the client size and fixed width are those of the present
    // layout.
    m_geometry.ensure();
    std::vector<int> shown;
    int total = 0;
    // Only ordinary columns with a width take part; columns of width 0 are hidden and stay hidden.
    for (int c = fixedColumnCount(); c < columnCount(); ++c) {
        if (columnWidth(c) > 0) {
            shown.push_back(c);
            total += columnWidth(c);
        }
    }
    if (shown.empty())
        return;
    const int count = static_cast<int>(shown.size());
    const int difference = m_geometry.clientSize().width() - m_geometry.fixedWidth() - total;
    // The difference is shared evenly, and the remainder goes one pixel each to the first columns.
    // For 3 columns of 100 in 310 free pixels: share 3, remainder 1, widths 104, 103, 103. In 290
    // pixels: share -3, remainder -1, widths 96, 97, 97.
    const int share = difference / count;
    const int remainder = difference - share * count;
    const int extra = remainder < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const int column = shown[static_cast<std::size_t>(i)];
        const int width = columnWidth(column) + share + (i < std::abs(remainder) ? extra : 0);
        m_cells.setColumnWidth(column, std::max(width, 1)); // 0 would hide the column
    }
    m_geometry.invalidate();
}

CGridCellBase* CGridCtrl::cell(int row, int column)
{
    // Asking for a cell makes its whole row in the store, and an ordinary row is filled from the
    // row source.
    return m_cells.cell(row, column);
}

const CGridCellBase* CGridCtrl::cell(int row, int column) const
{
    return m_cells.cell(row, column);
}

bool CGridCtrl::setItem(int row, int column, const QString& text, unsigned format)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setText(text);
    // The format counts as set from now on, so the cell stops following its default cell's format.
    c->setFormat(format);
    repaintCell(row, column);
    // Only changes to text and image are told to assistive technology. Changes to format, state,
    // colour and font only repaint.
    gridAccessibility::cellChanged(*this, row, column);
    return true;
}

bool CGridCtrl::setItemText(int row, int column, const QString& text)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setText(text);
    repaintCell(row, column);
    gridAccessibility::cellChanged(*this, row, column);
    return true;
}

QString CGridCtrl::itemText(int row, int column) const
{
    const CGridCell* c = m_cells.cell(row, column);
    // A position outside the grid gives an empty string. Reading a cell inside still makes its
    // row.
    return c ? c->textRef() : QString();
}

bool CGridCtrl::setItemImage(int row, int column, int image)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setImage(image);
    repaintCell(row, column);
    gridAccessibility::cellChanged(*this, row, column);
    return true;
}

int CGridCtrl::itemImage(int row, int column) const
{
    const CGridCell* c = m_cells.cell(row, column);
    return c ? c->image() : -1;
}

bool CGridCtrl::setItemFormat(int row, int column, unsigned format)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setFormat(format);
    repaintCell(row, column);
    return true;
}

unsigned CGridCtrl::itemFormat(int row, int column) const
{
    const CGridCell* c = m_cells.cell(row, column);
    return c ? c->format() : 0;
}

bool CGridCtrl::setItemState(int row, int column, unsigned state)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    // The selection owns these two; a second copy in the cell would drift from it.
    c->setState(state & ~(GridState::Selected | GridState::Focused));
    repaintCell(row, column);
    return true;
}

unsigned CGridCtrl::itemState(int row, int column) const
{
    const CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return 0;
    unsigned state = c->state();
    // Selected and Focused come from the selection model, so the answer matches what is drawn.
    if (m_selection.isSelected(row, column))
        state |= GridState::Selected;
    if (focusCell() == GridCellId{row, column})
        state |= GridState::Focused;
    return state;
}

bool CGridCtrl::setItemTextColour(int row, int column, std::uint32_t colour)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setTextColour(colour);
    repaintCell(row, column);
    return true;
}

bool CGridCtrl::setItemBackColour(int row, int column, std::uint32_t colour)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setBackColour(colour);
    repaintCell(row, column);
    return true;
}

bool CGridCtrl::setItemFont(int row, int column, const QFont& font)
{
    CGridCell* c = m_cells.cell(row, column);
    if (!c)
        return false;
    c->setFont(font);
    repaintCell(row, column);
    return true;
}

void CGridCtrl::refreshRows(int first, int last)
{
    // The rows' cells are dropped, to be made and filled again when next drawn, and the whole
    // viewport is repainted.
    m_cells.refreshRows(first, last);
    viewport()->update();
    gridAccessibility::rowsChanged(*this, first, last);
}

void CGridCtrl::setImageList(const QList<QPixmap>& images)
{
    m_images = images;
    viewport()->update();
}

void CGridCtrl::setImageList(const QList<QIcon>& icons, const QSize& size)
{
    QList<QPixmap> images;
    images.reserve(icons.size());
    // Each icon is rendered once at the given size, and only the pixmaps are kept.
    for (const QIcon& icon : icons)
        images.push_back(icon.pixmap(size));
    setImageList(images);
}

void CGridCtrl::setListMode(bool on)
{
    // The selection and the sort column are dropped before the mode changes.
    resetSelectedRange();
    m_sortColumn = -1;
    m_selection.setListMode(on);
    viewport()->update();
}

void CGridCtrl::setSingleRowSelection(bool on)
{
    m_selection.setSingleRow(on);
}

void CGridCtrl::setSelectionEnabled(bool on)
{
    // Turning selection off clears it before the model is disabled.
    if (!on)
        resetSelectedRange();
    m_selection.setEnabled(on);
    viewport()->update();
}

void CGridCtrl::setGridLines(GridLines lines)
{
    m_painter.setGridLines(lines);
    viewport()->update();
}

void CGridCtrl::setGridLineColour(std::uint32_t rgb)
{
    m_painter.setGridLineColour(rgb);
    viewport()->update();
}

void CGridCtrl::setOutsideBackground(std::uint32_t rgb)
{
    m_painter.setOutsideBackground(rgb);
    viewport()->update();
}

bool CGridCtrl::setSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn)
{
    return m_selection.selectRange({minRow, minColumn, maxRow, maxColumn});
}

bool CGridCtrl::setSelectedRange(const GridCellRange& range)
{
    return m_selection.selectRange(range);
}

bool CGridCtrl::setFocusCell(int row, int column)
{
    // (-1, -1) clears the focus cell. Any other position outside the grid is refused.
    if (row == -1 && column == -1) {
        m_selection.setFocus({});
        return true;
    }
    if (!isValid(row, column))
        return false;
    m_selection.setFocus({row, column});
    return true;
}

void CGridCtrl::resetSelectedRange()
{
    m_selection.reset();
}

void CGridCtrl::selectAllCells()
{
    // When the model refuses select-all, nothing is selected and no notification is sent.
    if (!m_selection.canSelectAll())
        return;
    GridCellId focus = focusCell();
    emit notify(GridNotify::SelChanging, focus.row, focus.column);
    m_selection.selectAll();
    // The focus is read again, since selecting all may move it.
    focus = focusCell();
    emit notify(GridNotify::SelChanged, focus.row, focus.column);
}

// Joins the selected bounding range with tabs between cells and CRLF between rows. Rows of height
// 0 and columns of width 0 are skipped. A cell inside the range that is not selected leaves an
// empty field, so a 2x2 range whose last cell is unselected gives "a\tb\r\nc\t".
QString CGridCtrl::selectionText() const
{
    const GridCellRange range = selectedCellRange();
    if (!range.isValid())
        return {};
    QStringList lines;
    for (int r = range.minRow; r <= range.maxRow; ++r) {
        if (rowHeight(r) <= 0)
            continue;
        QString line;
        bool first = true;
        for (int c = range.minColumn; c <= range.maxColumn; ++c) {
            if (columnWidth(c) <= 0)
                continue;
            if (!first)
                line += QLatin1Char('\t');
            first = false;
            if (m_selection.isSelected(r, c))
                line += m_cells.cell(r, c)->textRef();
        }
        lines.push_back(line);
    }
    return lines.join(QStringLiteral("\r\n"));
}

void CGridCtrl::copySelection() const
{
    if (m_selection.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(selectionText());
}

void CGridCtrl::repaintCell(int row, int column)
{
    if (m_geometry.isDirty())
        return; // a full repaint is already pending
    const QRect rect = m_geometry.cellRect(row, column);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void CGridCtrl::selectionLookChanged(GridCellId cell)
{
    repaintCell(cell.row, cell.column);
    if (!gridAccessibility::listening() || m_accessibleSelectionPending)
        return;
    // Told once after the change, however many cells it touched.
    m_accessibleSelectionPending = true;
    // The zero-delay timer fires once control returns to the event loop, so a change touching many
    // cells sends a single event. The flag is cleared before sending, so a change made during the
    // send queues another event.
    QTimer::singleShot(0, this, [this] {
        m_accessibleSelectionPending = false;
        gridAccessibility::selectionChanged(*this);
    });
}

void CGridCtrl::repaintFocusHeaders(GridCellId from, GridCellId to)
{
    // Fixed cells in the focus row and column are drawn sunken.
    if (from.column != to.column)
        for (int r = 0; r < fixedRowCount(); ++r) {
            repaintCell(r, from.column);
            repaintCell(r, to.column);
        }
    if (from.row != to.row)
        for (int c = 0; c < fixedColumnCount(); ++c) {
            repaintCell(from.row, c);
            repaintCell(to.row, c);
        }
}

int CGridCtrl::topRow()
{
    return m_geometry.topRow();
}

void CGridCtrl::setTopRow(int row)
{
    m_geometry.setTopRow(row);
}

bool CGridCtrl::ensureVisible(int row, int column)
{
    // Positions outside the grid are refused before the geometry scrolls.
    if (!isValid(row, column))
        return false;
    m_geometry.ensureVisible(row, column);
    return true;
}

GridCellId CGridCtrl::cellAt(const QPoint& pos)
{
    return m_geometry.cellAt(pos);
}

QRect CGridCtrl::cellRect(int row, int column)
{
    return m_geometry.cellRect(row, column);
}

void CGridCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Cells first, then the drop lines: one for this grid's own row drag, and one set on this grid
    // by another grid's drag. The focus frame goes on top.
    paintCells(painter, event->region());
    if (m_mouseMode == MouseMode::DragRows && m_dropRow >= 0)
        drawDropLine(painter, m_dropRow);
    if (m_incomingDropRow >= 0)
        drawDropLine(painter, m_incomingDropRow);
    if (hasFocus()) {
        // Inside the edge, so that no cell covers it, in the colour selections have.
        painter.setClipping(false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
}

void CGridCtrl::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // After the grid's own focus event, which Qt sends when this returns: a screen reader
    // then reads the cell, not just the table's name.
    if (gridAccessibility::listening())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Said already, when the focus cell moved meanwhile or the rows were made
                // again just before the focus came back.
                if (hasFocus() && focusCell() != m_announcedFocus &&
                    gridAccessibility::focusCell(*this, focusCell()))
                    m_announcedFocus = focusCell();
            },
            Qt::QueuedConnection);
}

void CGridCtrl::announceFocus()
{
    // The grid also counts as focused while it is its window's focus widget in a window that is
    // not active. A repeated call for the same cell sends nothing, because m_announcedFocus holds
    // that cell until the focus leaves.
    const bool focused = hasFocus() || (window() && window()->focusWidget() == this);
    if (focused && focusCell() != m_announcedFocus &&
        gridAccessibility::focusCell(*this, focusCell()))
        m_announcedFocus = focusCell();
}

void CGridCtrl::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Mirroring moves every cell horizontally, so the layout must be made again.
    if (event->type() == QEvent::LayoutDirectionChange)
        m_geometry.invalidate();
}

void CGridCtrl::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    // Cleared so that the cell is told again when the focus returns.
    m_announcedFocus = {};
}

bool CGridCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const GridCellId cell = cellAt(help->pos());
    const QString label =
        cell.row >= 0 && cell.column >= 0 ? itemText(cell.row, cell.column) : QString();
    const QRect rect = label.isEmpty() ? QRect() : cellRect(cell.row, cell.column);
    // The cell draws its text inside a margin on either side.
    const int room = rect.width() - 2 * fontMetrics().averageCharWidth();
    // A tooltip appears only for an elided cell, that is, when the trimmed text is wider than the
    // cell less two average character widths. A 100-pixel cell with 6-pixel characters leaves 88
    // pixels. Otherwise any tooltip shown is hidden.
    if (!label.isEmpty() && (itemFormat(cell.row, cell.column) & GridFormat::EndEllipsis) &&
        fontMetrics().horizontalAdvance(label.trimmed()) > room)
        QToolTip::showText(help->globalPos(), label.trimmed(), viewport(), rect);
    else
        QToolTip::hideText();
    // The tooltip event is consumed either way, so the base class shows no tooltip of its own.
    return true;
}

void CGridCtrl::paintCells(QPainter& painter, const QRegion& region)
{
    // Setters only mark the geometry dirty, so it is laid out here before painting.
    m_geometry.ensure();
    m_painter.paint(painter, region, *this, m_cells, m_geometry);
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_geometry.relayout();
}

void CGridCtrl::scrollContentsBy(int, int)
{
    // The deltas are ignored: the whole viewport repaints from the current scroll positions.
    viewport()->update();
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    // A right press only takes the focus; other buttons do nothing on press.
    if (event->button() != Qt::LeftButton) {
        if (event->button() == Qt::RightButton)
            setFocus(Qt::MouseFocusReason);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const GridCellId cell = cellAt(event->position().toPoint());
    m_leftDownCell = cell;
    m_mouseMode = MouseMode::None;
    // Any gesture left over from an earlier press is ended before this one starts.
    m_selection.endGesture();
    m_lastMousePos = event->position().toPoint();
    if (!isValid(cell))
        return;
    emit notify(GridNotify::ButtonDown, cell.row, cell.column);
    // The owner may refill the grid in its handler. Then syncShape clears m_leftDownCell, and this
    // test catches it.
    if (!isValid(cell) || m_leftDownCell != cell)
        return; // the owner refilled the grid

    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A press on a selected row may start a drag; the selection stays until we know.
    if ((m_dragAndDrop || m_dropTarget) && listMode() && !shift && !ctrl &&
        cell.row >= fixedRowCount() && cell.column >= fixedColumnCount() &&
        isCellSelected(cell.row, cell.column)) {
        pressOnRowDrag(event->position().toPoint());
        return;
    }
    m_selection.placeAnchor(cell, shift);

    const int fixedRows = fixedRowCount();
    const bool fixedRow = cell.row < fixedRows;
    const bool fixedColumn = cell.column < fixedColumnCount();
    // An ordinary cell selects cells, or whole rows in list mode, and takes the focus. A fixed-row
    // header selects columns, and a fixed-column header selects rows, when their options are on.
    // The corner, or a header whose option is off, ends here without a SelChanging.
    if (!fixedRow && !fixedColumn) {
        m_mouseMode = listMode() ? MouseMode::SelectRows : MouseMode::SelectCells;
        m_selection.setFocus(cell);
    } else if (fixedRow && !fixedColumn && m_fixedRowSelection) {
        m_mouseMode = MouseMode::SelectColumns;
    } else if (fixedColumn && !fixedRow && m_fixedColumnSelection) {
        m_mouseMode = MouseMode::SelectRows;
        if (!shift)
            m_selection.setAnchor({cell.row, fixedColumnCount()});
    } else {
        return; // header clicks select nothing here
    }
    m_selection.beginGesture(ctrl);
    // A column drag tracks the first ordinary row, so a press on the header row starts there.
    m_dragCell = fixedRow ? GridCellId{fixedRows, cell.column} : cell;
    emit notify(GridNotify::SelChanging, cell.row, cell.column);
    m_selection.extendTo(cell, spanOf(m_mouseMode));
    const GridCellId focus = focusCell();
    emit notify(GridNotify::SelChanged, focus.row, focus.column);
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    if (m_mouseMode == MouseMode::None || !(event->buttons() & Qt::LeftButton))
        return;
    if (m_mouseMode == MouseMode::DragRows) {
        moveRowDrag();
        return;
    }
    // Outside the ordinary area the timer takes over while the button is held. Back inside, the
    // timer stops.
    if (!m_geometry.ordinaryArea().contains(m_lastMousePos)) {
        if (!m_autoScroll.isActive())
            m_autoScroll.start();
        return;
    }
    m_autoScroll.stop();
    GridCellId cell = m_geometry.clampedCellAt(m_lastMousePos);
    if (!isValid(cell))
        return;
    if (m_mouseMode == MouseMode::SelectColumns)
        cell.row = fixedRowCount();
    dragTo(cell);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The right click is reported on release, with no check that the cell lies in the grid.
        const GridCellId cell = cellAt(event->position().toPoint());
        emit notify(GridNotify::RightClick, cell.row, cell.column);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_autoScroll.stop();
    const bool dragging = m_mouseMode == MouseMode::DragRows;
    // A row drag that has begun ends as a drop. A press on a selected row whose drag never started
    // falls through and selects just the pressed row.
    if (dragging && m_dragStarted) {
        dropDraggedRows();
        return;
    }
    m_mouseMode = MouseMode::None;
    m_dragStarted = false;
    const GridCellId down = m_leftDownCell;
    m_leftDownCell = {};
    if (m_dropTarget)
        m_dropTarget->showDropLine(-1, m_dropTarget->m_incomingDropRow);
    if (dragging && isValid(down))
        selectPressedRow(down);
    m_selection.endGesture();
    // A press outside the grid, or on a cell the owner removed, reports no click.
    if (!isValid(down))
        return;
    emit notify(GridNotify::Click, down.row, down.column);
    const GridCellId focus = focusCell();
    emit notify(GridNotify::SelChanged, focus.row, focus.column);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const GridCellId cell = cellAt(event->position().toPoint());
    if (isValid(cell))
        emit notify(GridNotify::DoubleClick, cell.row, cell.column);
}

void CGridCtrl::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // Deltas smaller than a notch, as from a touchpad, add up until they make one. Deltas of 40,
    // 40 and 50 give no notch, no notch, then one notch with 10 left over.
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= notches * kWheelNotch;
    if (notches == 0)
        return;
    // A positive turn scrolls up.
    if (m_wheelScrollLines == -1) {
        for (int i = 0; i < std::abs(notches); ++i)
            m_geometry.scrollPage(notches < 0);
    } else {
        m_geometry.scrollRows(-notches * m_wheelScrollLines);
    }
}

} // namespace tt
