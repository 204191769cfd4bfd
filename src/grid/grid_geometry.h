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
    // Viewport y of a shown row, -1 when not shown; viewport x of a column, unclipped.
    int rowTop(int row) const;
    int columnLeft(int column) const;
    // The viewport part below the fixed rows and right of the fixed columns.
    QRect ordinaryArea() const;
    // Viewport rectangle of a cell including its grid lines; empty when not shown.
    QRect cellRect(int row, int column) const;
    // Viewport position to cell; -1, -1 when no cell is there.
    GridCellId cellAt(const QPoint& pos);
    // The ordinary cell nearest to a position, which may lie outside the cells.
    GridCellId clampedCellAt(const QPoint& pos);

    int topRow();
    void setTopRow(int row);
    void scrollRows(int lines);
    void scrollPage(bool down);
    void scrollColumn(bool right);
    // Scrolls so that a valid cell is fully shown.
    void ensureVisible(int row, int column);

    // Navigation: the next shown ordinary row (column) from one in steps of step, -1 when
    // there is none; hidden rows and columns are skipped and fixed ones never entered.
    int nextRow(int row, int step) const;
    int nextColumn(int column, int step) const;
    int firstRow() const;
    int lastRow() const;
    int firstColumn() const;
    int lastColumn() const;

private:
    int maxTopRow() const;
    int rowsFittingFrom(int top) const;
    int rowsFittingBefore(int top) const;
    int columnOffset(int column) const; // x of an ordinary column in unscrolled content
    int ordinaryWidth() const;

    QAbstractScrollArea& m_area;
    const GridCellStore& m_cells;
    bool m_dirty = false;
    bool m_inLayout = false;
};

} // namespace tt
