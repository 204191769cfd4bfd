#pragma once

#include "grid/grid_types.h"

#include <cstdint>

class QPainter;
class QRegion;

namespace tt {

class CGridCtrl;
class GridCellStore;
class GridGeometry;

// Paints a grid's shown cells with their grid lines and fills the viewport outside the cells;
// holds the settings of that look.
class GridPainter
{
public:
    GridLines gridLines() const { return m_gridLines; }
    void setGridLines(GridLines lines) { m_gridLines = lines; }
    std::uint32_t gridLineColour() const { return m_gridLineColour; }
    void setGridLineColour(std::uint32_t rgb) { m_gridLineColour = rgb; }
    // kGridDefaultColour: the palette's button-shadow colour.
    std::uint32_t outsideBackground() const { return m_outsideBackground; }
    void setOutsideBackground(std::uint32_t rgb) { m_outsideBackground = rgb; }

    // Paints the cells meeting region, in viewport coordinates; the layout must be current.
    void paint(QPainter& painter, const QRegion& region, const CGridCtrl& grid,
               const GridCellStore& cells, const GridGeometry& geometry);

    // Cells painted since the last reset.
    int paintedCells() const { return m_paintedCells; }
    void resetPaintedCells() { m_paintedCells = 0; }

private:
    GridLines m_gridLines = GridLines::Both;
    std::uint32_t m_gridLineColour = kGridLineColour;
    std::uint32_t m_outsideBackground = kGridDefaultColour;
    int m_paintedCells = 0;
};

} // namespace tt
