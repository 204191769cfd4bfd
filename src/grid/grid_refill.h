#pragma once

#include "grid/grid_cell_store.h"
#include "grid/grid_types.h"

#include <QString>

#include <vector>

namespace tt {

class CGridCtrl;

// One column of a refilled grid.
struct GridColumn
{
    // Row 0's text when the grid has a header row; without one, the column's name for screen
    // readers.
    QString header;
    int width = 0;                               // pixels, before stretching to fit
    unsigned format = GridFormat::Default;       // data cells
    unsigned headerFormat = GridFormat::Default; // the header cell
};

// What a window shows in one of its grids.
struct GridContent
{
    std::vector<GridColumn> columns;
    int rows = 0;                   // data rows, the header row not counted
    int rowHeight = 0;              // pixels, every row including the header
    bool headerRow = false;         // one fixed header row (row 0) showing the column headers
    bool singleRowSelection = true; // false: several rows can be selected
    // Fills data row r's cells when the grid first needs them (see CGridCtrl::setRowSource);
    // without it the data cells stay empty until the caller sets them.
    GridRowSource rowSource;
};

// Empties the grid and sets it up for content with the application's settings, in this order:
// delete all items; editing off; list mode on; row and column resizing off; clear the selection;
// selection on; single-row selection as given; clear the selection; row count (plus one for a
// header) and column count; one fixed row and header-click selection off when there is a header;
// the header texts and formats in row 0; column widths and row heights; title tips off; white
// outside background; columns stretched to fit; the four default cells' margins 0; repaint.
// Data cells are made when first needed, with their column's format and empty texts, then
// filled by the row source when there is one; otherwise the caller sets their texts and
// images. Data row r (from 0) is grid row r + 1 when there is a header, r otherwise.
void refillGrid(CGridCtrl& grid, const GridContent& content);

// refillGrid with one centred text column as wide as the grid's viewport: the short lists
// (categories, satellites, transponders) whose texts the caller sets.
void refillTextColumn(CGridCtrl& grid, int rows, int rowHeight);

} // namespace tt
