#pragma once

#include "grid/grid_types.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractScrollArea;

namespace tt {

class GridCellStore;

// Where a grid's cells are on its viewport, and its scrolling. Vertical scrolling goes by
// whole rows (the vertical scroll bar's value is the number of ordinary rows above the top
// one shown); horizontal scrolling is in pixels. Fixed rows and columns never scroll.
//
// Right to left (the scroll area's layoutDirection()) mirrors every x here: the first column
// is at the viewport's right edge, fixed columns stay there, and positions given or returned
// are the viewport's own. The rest of the grid asks for rectangles and never mirrors itself.
//
// The scroll bars are set up lazily: changes of rows, heights or size only mark the layout,
// which is redone before the next use or, at the latest, from the event loop.
class GridGeometry
{
public:
    GridGeometry(QAbstractScrollArea& area, const GridCellStore& cells)
        : m_area(area), m_cells(cells)
    {
    }

    // After a change of rows, columns, heights or widths: relayout soon and repaint it all.
    void invalidate();
    // Relayout now when a change is pending.
    void ensure();
    // After a resize of the scroll area: relayout at once.
    void relayout();
    bool isDirty() const { return m_dirty; }

    // The viewport size, predicted while the grid is hidden.
    QSize clientSize() const;
    int fixedHeight() const;
    int fixedWidth() const;
    // The first ordinary row shown.
    int scrollTop() const;
    Qt::LayoutDirection direction() const;
    // Viewport y of a shown row, -1 when not shown; viewport x of a column's left edge,
    // unclipped.
    int rowTop(int row) const;
    int columnLeft(int column) const;
    // The viewport part below the fixed rows and beside (right of, or left of when mirrored)
    // the fixed columns.
    QRect ordinaryArea() const;
    // The viewport part the shown rows and columns cover; the rest is outside the cells.
    QRect cellsArea() const;
    // Viewport rectangle of a cell including its grid lines; empty when not shown.
    QRect cellRect(int row, int column) const;
    // Viewport position to cell; -1, -1 when no cell is there.
    GridCellId cellAt(const QPoint& visualPos);
    // The ordinary cell nearest to a position, which may lie outside the cells.
    GridCellId clampedCellAt(const QPoint& visualPos);

    int topRow();
    void setTopRow(int row);
    void scrollRows(int lines);
    void scrollPage(bool down);
    void scrollColumn(bool right);
    // One step towards a position outside the ordinary area (dragging there); false when
    // it is inside.
    bool scrollTowards(const QPoint& pos);
    // Scrolls so that a valid cell is fully shown.
    void ensureVisible(int row, int column);

    // Navigation: the next shown ordinary row (column) from one in steps of step, -1 when
    // there is none; hidden rows and columns are skipped and fixed ones never entered.
    int nextRow(int row, int step) const;
    int nextColumn(int column, int step) const;
    // The next shown ordinary column seen to the right (or left) of one.
    int nextColumnTowards(int column, bool right) const;
    int firstRow() const;
    int lastRow() const;
    int firstColumn() const;
    int lastColumn() const;

private:
    int maxTopRow() const;
    int rowsFittingFrom(int top) const;
    int rowsFittingBefore(int top) const;
    int columnOffset(int column) const; // x of an ordinary column in unscrolled content
    // Left to right coordinates, which the visual ones mirror when right to left.
    int logicalLeft(int column) const;
    QRect logicalOrdinaryArea() const;
    int visualX(int x, int width) const;
    QRect visualRect(const QRect& logical) const;
    QPoint logicalPoint(const QPoint& pos) const;
    int ordinaryWidth() const;

    QAbstractScrollArea& m_area;
    const GridCellStore& m_cells;
    bool m_dirty = false;
    bool m_inLayout = false;
};

} // namespace tt
