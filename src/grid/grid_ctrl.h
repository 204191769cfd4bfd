#pragma once

#include "grid/grid_cell.h"
#include "grid/grid_cell_store.h"
#include "grid/grid_default_cell.h"
#include "grid/grid_geometry.h"
#include "grid/grid_painter.h"
#include "grid/grid_selection.h"
#include "grid/grid_types.h"

#include <QAbstractScrollArea>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace tt {

// A read-only table that paints its own cells: optional header rows and columns, whole-row
// (list mode) or cell selection, keyboard and mouse navigation, wheel scrolling, copying to
// the clipboard, and notifications through notify(code, row, column) with the GridNotify codes.
//
// Rows and columns count from 0, fixed (header) rows and columns first. Operations given a
// row or column outside the grid do nothing and return false, -1 or an empty text.
//
// Vertical scrolling goes by whole rows: the vertical scroll bar's value is the number of
// ordinary rows above the top one shown (see topRow()); horizontal scrolling is in pixels.
//
// The cells (GridCellStore), where they are (GridGeometry), the selection and focus
// (GridSelection) and the painting (GridPainter) are parts of their own; this class holds the
// settings and turns mouse and key events into their operations and the notifications.
//
// Right to left (layoutDirection()), the first column is at the right; positions and
// rectangles are the viewport's own either way, and Left and Right go the way they point.
class CGridCtrl : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    int rowCount() const { return m_cells.rowCount(); }
    int columnCount() const { return m_cells.columnCount(); }
    int fixedRowCount() const { return m_cells.fixedRowCount(); }
    int fixedColumnCount() const { return m_cells.fixedColumnCount(); }
    // Rows and columns are added or removed at the end; new cells take the defaults.
    bool setRowCount(int rows);
    bool setColumnCount(int columns);
    // A count above the row (column) count grows the grid to it.
    bool setFixedRowCount(int rows);
    bool setFixedColumnCount(int columns);
    // Removes all rows and columns and the row source, clears the selection and the focus.
    bool deleteAllItems();

    // Pixels; 0 hides the row or column.
    int rowHeight(int row) const { return m_cells.rowHeight(row); }
    bool setRowHeight(int row, int height);
    int columnWidth(int column) const { return m_cells.columnWidth(column); }
    bool setColumnWidth(int column, int width);
    // Makes the visible non-fixed columns fill the client width: the difference is shared
    // equally, the remainder one pixel each to the first of them. No column shrinks below 1.
    void stretchColumnsToFit();

    bool isValid(int row, int column) const { return m_cells.isValid(row, column); }
    bool isValid(GridCellId cell) const { return isValid(cell.row, cell.column); }
    CGridCellBase* cell(int row, int column);
    const CGridCellBase* cell(int row, int column) const;
    bool setItem(int row, int column, const QString& text, unsigned format);
    bool setItemText(int row, int column, const QString& text);
    QString itemText(int row, int column) const;
    bool setItemImage(int row, int column, int image);
    int itemImage(int row, int column) const;
    bool setItemFormat(int row, int column, unsigned format);
    unsigned itemFormat(int row, int column) const; // 0 when out of range
    // Focused and Selected follow the focus cell and the selection; they are not set here.
    bool setItemState(int row, int column, unsigned state);
    unsigned itemState(int row, int column) const; // 0 when out of range
    bool setItemTextColour(int row, int column, std::uint32_t colour);
    bool setItemBackColour(int row, int column, std::uint32_t colour);
    bool setItemFont(int row, int column, const QFont& font);
    // The defaults of one kind of cell; changes apply to every cell left at its default.
    CGridDefaultCell* defaultCell(bool fixedRow, bool fixedColumn)
    {
        return m_cells.defaultCell(fixedRow, fixedColumn);
    }
    const CGridDefaultCell* defaultCell(bool fixedRow, bool fixedColumn) const
    {
        return m_cells.defaultCell(fixedRow, fixedColumn);
    }

    // Rows on demand: the source fills an ordinary row's cells the first time the row is
    // needed (painted, read, copied or set), so that a grid of many rows costs the rows shown.
    // Rows filled before keep their cells; refreshRows() has them filled again. The source
    // must not change the grid's shape. deleteAllItems() removes it.
    void setRowSource(GridRowSource source) { m_cells.setRowSource(std::move(source)); }
    // After the data behind rows first..last changed: the ordinary ones among them are
    // filled again when next needed.
    void refreshRows(int first, int last);

    // Images the cells' image indexes refer to, drawn at their own size.
    void setImageList(const QList<QPixmap>& images);
    void setImageList(const QList<QIcon>& icons, const QSize& size);
    const QList<QPixmap>& imageList() const { return m_images; }
    // What each image means, in image-list order, for cells a screen reader reads: an icon
    // alone says nothing to someone who cannot see it.
    void setImageNames(const QStringList& names) { m_imageNames = names; }
    const QStringList& imageNames() const { return m_imageNames; }
    // What each column holds, for screen readers, where no header row says it (a column of
    // icons). deleteAllItems() forgets them.
    void setColumnNames(const QStringList& names) { m_columnNames = names; }
    const QStringList& columnNames() const { return m_columnNames; }

    // Settings; the initial value is given in brackets.
    void setEditable(bool on) { m_editable = on; } // [on] no in-place editing is built
    bool isEditable() const { return m_editable; }
    // [off] Whole rows are selected; switching clears the selection, the focus, the sort
    // column and single-row selection.
    void setListMode(bool on);
    bool listMode() const { return m_selection.listMode(); }
    void setSingleRowSelection(bool on); // [off] only in list mode
    bool singleRowSelection() const { return m_selection.singleRow(); }
    // [-1] In list mode, the column whose cell holds the focus of a row (see
    // GridSelection::keyColumn); Home and End then go to the first and last row.
    void setKeyColumn(int column) { m_selection.setKeyColumn(column); }
    int keyColumn() const { return m_selection.keyColumn(); }
    void setSelectionEnabled(bool on); // [on] off also clears the selection
    bool isSelectionEnabled() const { return m_selection.isEnabled(); }
    void setColumnResize(bool on) { m_columnResize = on; } // [on] not built
    bool columnResize() const { return m_columnResize; }
    void setRowResize(bool on) { m_rowResize = on; } // [on] not built
    bool rowResize() const { return m_rowResize; }
    void setTitleTips(bool on) { m_titleTips = on; } // [on] no tips are shown
    bool titleTips() const { return m_titleTips; }
    void setHeaderSort(bool on) { m_headerSort = on; } // [off] sorting is not built
    bool headerSort() const { return m_headerSort; }
    int sortColumn() const { return m_sortColumn; }
    // [on] A click on a header (fixed row) cell selects its column.
    void setFixedRowSelection(bool on) { m_fixedRowSelection = on; }
    bool fixedRowSelection() const { return m_fixedRowSelection; }
    // [on] A click on a fixed column cell selects its row.
    void setFixedColumnSelection(bool on) { m_fixedColumnSelection = on; }
    bool fixedColumnSelection() const { return m_fixedColumnSelection; }
    // [off] In list mode, dragging selected rows shows a drop line and a drop sends
    // GridNotify::Drop with the row the block goes before (rowCount() for the end).
    void setDragAndDrop(bool on) { m_dragAndDrop = on; }
    bool dragAndDrop() const { return m_dragAndDrop; }
    // [none] In list mode, selected rows dragged from this grid may be dropped on the target
    // grid: it shows the drop line, scrolls while the mouse is within kDropScrollMargin of
    // its top or bottom edge, and a drop there sends GridNotify::DropOnTarget from this grid
    // with the target's row the rows go before. Rows are dropped on this grid itself only
    // with dragAndDrop() on; a drag released elsewhere does nothing.
    void setDropTarget(CGridCtrl* target);
    CGridCtrl* dropTarget() const { return m_dropTarget; }
    // The row the drop line shown in this grid stands before, for a drag from here or from
    // a grid dropping here; -1 when none is shown.
    int dropLineRow() const
    {
        return m_incomingDropRow >= 0               ? m_incomingDropRow
               : m_mouseMode == MouseMode::DragRows ? m_dropRow
                                                    : -1;
    }
    // Where that line is drawn, across the row's cells; empty when none is shown.
    QRect dropLineRect() { return dropLineRect(dropLineRow()); }
    static constexpr int kDropScrollMargin = 16;
    void setGridLines(GridLines lines); // [Both]
    GridLines gridLines() const { return m_painter.gridLines(); }
    void setGridLineColour(std::uint32_t rgb); // [0xC0C0C0]
    std::uint32_t gridLineColour() const { return m_painter.gridLineColour(); }
    // [kGridDefaultColour = the palette's button-shadow colour] Fills the area outside the cells.
    void setOutsideBackground(std::uint32_t rgb);
    std::uint32_t outsideBackground() const { return m_painter.outsideBackground(); }
    static constexpr int kAutoScrollIntervalMs = 25;
    // [the platform's wheel setting, 3 when it gives none] -1 scrolls a page per notch.
    void setWheelScrollLines(int lines) { m_wheelScrollLines = lines; }
    int wheelScrollLines() const { return m_wheelScrollLines; }

    // Selection and focus.
    GridCellRange selectedCellRange() const { return m_selection.range(); }
    int selectedCount() const { return m_selection.count(); }
    // Rows holding at least one selected cell, ascending.
    std::vector<int> selectedRows() const { return m_selection.rows(); }
    bool isCellSelected(int row, int column) const { return m_selection.isSelected(row, column); }
    // Replaces the selection (no notifications). A row (column) below the fixed count is
    // raised to it; all four -1 clear the selection. Anything else outside fails.
    bool setSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn);
    bool setSelectedRange(const GridCellRange& range);
    // Replaces the selection by these whole rows (no notifications); fails, changing nothing,
    // for a fixed row or one outside the grid.
    bool setSelectedRows(const std::vector<int>& rows) { return m_selection.selectRows(rows); }
    // -1, -1 removes the focus.
    bool setFocusCell(int row, int column);
    GridCellId focusCell() const { return m_selection.focus(); }
    // Tells a screen reader the focus cell, unless it has heard it since the grid got the
    // focus: for rows made again while another window (a busy one) had the keyboard, which
    // comes back to this grid, whose own focus-in then says nothing more.
    void announceFocus();
    // Clears the selection and removes the focus.
    void resetSelectedRange();
    // Selects every ordinary cell, sending SelChanging before and SelChanged after.
    void selectAllCells();
    // The selection as clipboard text: tab between cells, CR LF between rows.
    QString selectionText() const;
    void copySelection() const;

    // Scrolling: the top ordinary row shown, and making a cell fully visible.
    int topRow();
    void setTopRow(int row);
    bool ensureVisible(int row, int column);
    // Viewport position to cell; -1, -1 when no cell is there.
    GridCellId cellAt(const QPoint& pos);
    // Viewport rectangle of a cell including its grid lines; empty when not shown.
    QRect cellRect(int row, int column);

    // Paints the visible cells meeting region; the viewport's paint event calls it.
    void paintCells(QPainter& painter, const QRegion& region);

    // Test hook: rows whose cells have been made.
    int filledRowCount() const { return m_cells.filledRowCount(); }
    // Test hook: cells painted since the last reset.
    int paintedCellCount() const { return m_painter.paintedCells(); }
    void resetPaintedCellCount() { m_painter.resetPaintedCells(); }

signals:
    void notify(int code, int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The focused grid shows a frame inside its edge.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A cell whose text is cut with an ellipsis shows it whole as a tooltip.
    bool viewportEvent(QEvent* event) override;
    // A change of layout direction mirrors the cells.
    void changeEvent(QEvent* event) override;

private:
    // What a held left button selects; None once it is released.
    enum class MouseMode { None, SelectCells, SelectRows, SelectColumns, DragRows };

    static GridSpan spanOf(MouseMode mode);
    void syncShape();
    void repaintCell(int row, int column);
    void repaintFocusHeaders(GridCellId from, GridCellId to);
    void keyMove(GridCellId next, bool shift);
    void pressOnRowDrag(QPoint pos);
    void moveRowDrag();
    void dropDraggedRows();
    void autoScrollTick();
    void dragTo(GridCellId cell);
    bool dragScrollTick();
    void trackDrag(QPoint pos);
    void cancelDrag();
    bool overDropTarget(QPoint pos, QPoint& targetPos) const;
    bool targetScrollStep(QPoint targetPos, int& step) const;
    int dropRowAt(QPoint pos);
    void showDropLine(int row, int& shown);
    void drawDropLine(QPainter& painter, int row);
    QRect dropLineRect(int row);
    void selectPressedRow(GridCellId cell);
    void selectionLookChanged(GridCellId cell);

    GridCellStore m_cells;
    GridGeometry m_geometry{*this, m_cells};
    GridSelection m_selection;
    GridPainter m_painter;
    QList<QPixmap> m_images;
    QStringList m_imageNames;
    QStringList m_columnNames;
    // A selection change waits to be told to assistive technology, once for many cells.
    bool m_accessibleSelectionPending = false;
    // The focus cell a screen reader last heard since the grid got the focus, so that it
    // hears it once.
    GridCellId m_announcedFocus;

    bool m_editable = true;
    bool m_columnResize = true;
    bool m_rowResize = true;
    bool m_titleTips = true;
    bool m_headerSort = false;
    int m_sortColumn = -1;
    bool m_fixedRowSelection = true;
    bool m_fixedColumnSelection = true;
    bool m_dragAndDrop = false;
    int m_wheelScrollLines = 3;
    int m_wheelRemainder = 0;

    GridCellId m_leftDownCell;
    GridCellId m_dragCell; // the cell the mouse selection last reached
    MouseMode m_mouseMode = MouseMode::None;
    // While dragging rows: where the press was, whether the mouse has gone far enough to
    // drag, and the row the block would go before (here, or in the drop target).
    QPoint m_dragStart;
    bool m_dragStarted = false;
    int m_dropRow = -1;
    QPointer<CGridCtrl> m_dropTarget;
    // The drop line of a drag from another grid.
    int m_incomingDropRow = -1;
    QPoint m_lastMousePos;
    QTimer m_autoScroll;
};

} // namespace tt
