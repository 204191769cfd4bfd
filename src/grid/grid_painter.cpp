#include "grid/grid_painter.h"

#include "grid/grid_cell_store.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_geometry.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace tt {

namespace {

QColor rgbColour(std::uint32_t rgb)
{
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
    const int fixedLeft = geometry.fixedWidth();
    const int columns = cells.columnCount();
    const int fixedColumns = cells.fixedColumnCount();

    std::vector<int> lefts(static_cast<std::size_t>(columns));
    int contentRight = 0;
    for (int c = 0; c < columns; ++c) {
        lefts[static_cast<std::size_t>(c)] = geometry.columnLeft(c);
        contentRight =
            std::max(contentRight, lefts[static_cast<std::size_t>(c)] + cells.columnWidth(c));
    }
    contentRight = std::min(contentRight, view.width());

    auto paintRow = [&](int row, int y) {
        const int height = cells.rowHeight(row);
        if (height <= 0 || y + height <= bounds.top() || y > bounds.bottom())
            return;
        for (int c = 0; c < columns; ++c) {
            const int width = cells.columnWidth(c);
            const int x = lefts[static_cast<std::size_t>(c)];
            if (width <= 0 || x + width <= bounds.left() || x > bounds.right())
                continue;
            const QRect rect(x, y, width, height);
            if (!region.intersects(rect))
                continue;
            const bool clip = c >= fixedColumns && x < fixedLeft;
            if (clip) {
                if (x + width <= fixedLeft)
                    continue;
                painter.save();
                painter.setClipRect(QRect(fixedLeft, y, view.width() - fixedLeft, height),
                                    Qt::IntersectClip);
            }
            QRect inner = rect;
            if (verticalLines)
                inner.setWidth(width - 1);
            if (horizontalLines)
                inner.setHeight(height - 1);
            if (!inner.isEmpty())
                cells.cell(row, c)->draw(painter, grid, row, c, inner);
            if (verticalLines)
                painter.fillRect(QRect(rect.right(), rect.top(), 1, height), lineColour);
            if (horizontalLines)
                painter.fillRect(QRect(rect.left(), rect.bottom(), width, 1), lineColour);
            if (clip)
                painter.restore();
            ++m_paintedCells;
        }
    };

    int y = 0;
    for (int r = 0; r < cells.fixedRowCount() && y < view.height(); ++r) {
        paintRow(r, y);
        y += cells.rowHeight(r);
    }
    for (int r = geometry.scrollTop(); r < cells.rowCount() && y < view.height(); ++r) {
        paintRow(r, y);
        y += cells.rowHeight(r);
    }

    const QColor outside = m_outsideBackground == kGridDefaultColour
                               ? grid.palette().color(QPalette::Dark)
                               : rgbColour(m_outsideBackground);
    if (contentRight < view.width())
        painter.fillRect(QRect(contentRight, 0, view.width() - contentRight, view.height()),
                         outside);
    if (y < view.height())
        painter.fillRect(QRect(0, y, contentRight, view.height() - y), outside);
}

} // namespace tt
