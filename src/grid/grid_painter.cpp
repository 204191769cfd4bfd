/*
 * Paints the cells that meet the update region, fixed rows first and then ordinary rows from the
 * top shown row. Each cell object draws itself into an inner rectangle that leaves room for the
 * grid lines. After the cells, the viewport outside cellsArea is filled with the outside
 * background. Each visited cell adds to m_paintedCells.
 */
#include "grid/grid_painter.h"

#include "grid/grid_cell_store.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_geometry.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace tt {

namespace {

QColor rgbColour(std::uint32_t rgb)
{
    // Takes a packed 0xRRGGBB value and ignores the top byte. Example: 0x102030 gives red 16,
    // green 32, blue 48.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

void GridPainter::paint(QPainter& painter, const QRegion& region, const CGridCtrl& grid,
                        const GridCellStore& cells, const GridGeometry& geometry)
{
    const QRect view = grid.viewport()->rect();
    const QRect bounds = region.boundingRect() & view;
    const bool verticalLines = m_gridLines == GridLines::Both || m_gridLines == GridLines::Vertical;
    const bool horizontalLines =
        m_gridLines == GridLines::Both || m_gridLines == GridLines::Horizontal;
    const QColor lineColour = rgbColour(m_gridLineColour);
    const Qt::LayoutDirection direction = geometry.direction();
    const QRect ordinary = geometry.ordinaryArea();
    const int columns = cells.columnCount();
    const int fixedColumns = cells.fixedColumnCount();

    // Column lefts are computed once per paint because every row needs them.
    std::vector<int> lefts(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        lefts[static_cast<std::size_t>(c)] = geometry.columnLeft(c);

    auto paintRow = [&](int row, int y) {
        const int height = cells.rowHeight(row);
        // Rows outside the region's bounding rectangle are skipped before any column work is done.
        if (height <= 0 || y + height <= bounds.top() || y > bounds.bottom())
            return;
        for (int c = 0; c < columns; ++c) {
            const int width = cells.columnWidth(c);
            const int x = lefts[static_cast<std::size_t>(c)];
            if (width <= 0 || x + width <= bounds.left() || x > bounds.right())
                continue;
            const QRect rect(x, y, width, height);
            // A finer test against the region itself, which may be made of several rectangles.
            if (!region.intersects(rect))
                continue;
            // An ordinary column scrolled partly under the fixed ones is cut at their edge.
            const bool clip =
                c >= fixedColumns && (x < ordinary.left() || x + width - 1 > ordinary.right());
            if (clip) {
                if (x + width <= ordinary.left() || x > ordinary.right())
                    continue;
                painter.save();
                painter.setClipRect(QRect(ordinary.left(), y, ordinary.width(), height),
                                    Qt::IntersectClip);
            }
            // The vertical line is on the cell's trailing side, which is the left when mirrored.
            const QRect inner = QStyle::visualRect(direction, rect,
                                                   QRect(x, y, verticalLines ? width - 1 : width,
                                                         horizontalLines ? height - 1 : height));
            if (!inner.isEmpty())
                cells.cell(row, c)->draw(painter, grid, row, c, inner);
            if (verticalLines)
                painter.fillRect(
                    QStyle::visualRect(direction, rect, QRect(rect.right(), y, 1, height)),
                    lineColour);
            if (horizontalLines)
                painter.fillRect(QRect(rect.left(), rect.bottom(), width, 1), lineColour);
            if (clip)
                painter.restore();
            // Counted whenever the cell is visited, even if its inner rectangle was empty.
            ++m_paintedCells;
        }
    };

    int y = 0;
    for (int r = 0; r < cells.fixedRowCount() && y < view.height(); ++r) {
        paintRow(r, y);
        y += cells.rowHeight(r);
    }
    // Ordinary rows continue from the y where the fixed rows ended and stop once past the
    // viewport's bottom.
    for (int r = geometry.scrollTop(); r < cells.rowCount() && y < view.height(); ++r) {
        paintRow(r, y);
        y += cells.rowHeight(r);
    }

    // kGridDefaultColour selects the palette's Dark colour.
    const QColor outside = m_outsideBackground == kGridDefaultColour
                               ? grid.palette().color(QPalette::Dark)
                               : rgbColour(m_outsideBackground);
    const QRect content = geometry.cellsArea();
    // Three strips are filled: left of the cells, right of them, and below them across the cells'
    // width.
    painter.fillRect(QRect(0, 0, content.left(), view.height()), outside);
    painter.fillRect(
        QRect(content.right() + 1, 0, view.width() - content.right() - 1, view.height()), outside);
    painter.fillRect(QRect(content.left(), content.bottom() + 1, content.width(),
                           view.height() - content.bottom() - 1),
                     outside);
}

} // namespace tt
