/*
 * Empties a CGridCtrl and rebuilds it from a GridContent in one fixed sequence of setter calls:
 * selection and editing settings, then sizes, a row source that fills cells when first needed,
 * header texts, widths and heights, and finally the look and a repaint. refillTextColumn builds a
 * one-column GridContent and hands it to refillGrid.
 */
#include "grid/grid_refill.h"

#include "grid/grid_ctrl.h"

namespace tt {

void refillGrid(CGridCtrl& grid, const GridContent& content)
{
    grid.deleteAllItems();
    grid.setEditable(false);
    grid.setListMode(true);
    grid.setRowResize(false);
    grid.setColumnResize(false);
    grid.resetSelectedRange();
    grid.setSelectionEnabled(true);
    grid.setSingleRowSelection(content.singleRowSelection);
    grid.resetSelectedRange();

    // The header, when present, takes grid row 0, so the grid gets one row more than there are
    // data rows.
    const int headerRows = content.headerRow ? 1 : 0;
    const int columns = static_cast<int>(content.columns.size());
    grid.setRowCount(content.rows + headerRows);
    grid.setColumnCount(columns);
    if (content.headerRow) {
        grid.setFixedRowCount(1);
        grid.setFixedRowSelection(false);
    } else {
        QStringList names;
        for (const GridColumn& column : content.columns)
            names.push_back(column.header);
        grid.setColumnNames(names);
    }

    std::vector<unsigned> formats;
    for (const GridColumn& column : content.columns)
        formats.push_back(column.format);
    // Each row made later gets its column formats first, then the row source; with a header, grid
    // row 3 reaches the source as data row 2. The lambda holds its own formats and a copy of the
    // source, so content need not outlive this call.
    grid.setRowSource([formats = std::move(formats), source = content.rowSource,
                       headerRows](int row, std::span<const std::unique_ptr<CGridCell>> cells) {
        for (std::size_t c = 0; c < cells.size() && c < formats.size(); ++c)
            cells[c]->setFormat(formats[c]);
        if (source)
            source(row - headerRows, cells);
    });
    for (int c = 0; c < columns && content.headerRow; ++c) {
        const GridColumn& column = content.columns[static_cast<std::size_t>(c)];
        grid.setItem(0, c, column.header, column.headerFormat);
    }
    for (int c = 0; c < columns; ++c)
        grid.setColumnWidth(c, content.columns[static_cast<std::size_t>(c)].width);
    // rowCount includes the header row, so the header gets the same height as the data rows.
    for (int r = 0; r < grid.rowCount(); ++r)
        grid.setRowHeight(r, content.rowHeight);

    grid.setTitleTips(false);
    grid.setOutsideBackground(0xFFFFFF);
    grid.stretchColumnsToFit();
    for (const bool fixedRow : {false, true})
        for (const bool fixedColumn : {false, true})
            grid.defaultCell(fixedRow, fixedColumn)->setMargin(0);
    grid.viewport()->update();
}

void refillTextColumn(CGridCtrl& grid, int rows, int rowHeight)
{
    GridContent content;
    content.columns = {
        GridColumn{{}, grid.viewport()->width(), GridFormat::Centered, GridFormat::Centered}};
    content.rows = rows;
    content.rowHeight = rowHeight;
    refillGrid(grid, content);
}

} // namespace tt
