#pragma once

#include <cstdint>

namespace tt {

// A cell position; -1, -1 is "no cell".
struct GridCellId
{
    int row = -1;
    int column = -1;

    bool isValid() const { return row >= 0 && column >= 0; }
    friend bool operator==(const GridCellId&, const GridCellId&) = default;
};

// Smallest and largest selected row and column; all -1 when nothing is selected.
struct GridCellRange
{
    int minRow = -1;
    int minColumn = -1;
    int maxRow = -1;
    int maxColumn = -1;

    bool isValid() const { return minRow >= 0 && minColumn >= 0 && maxRow >= 0 && maxColumn >= 0; }
    friend bool operator==(const GridCellRange&, const GridCellRange&) = default;
};

// A grid's size: the first fixedRows rows and fixedColumns columns are its headers.
struct GridShape
{
    int rows = 0;
    int columns = 0;
    int fixedRows = 0;
    int fixedColumns = 0;

    bool contains(GridCellId cell) const
    {
        return cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
    }
};

// Text drawing flags of a cell; combine with |. Left and Top are the zero values.
namespace GridFormat {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned VCenter = 0x4;
inline constexpr unsigned Bottom = 0x8;
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned SingleLine = 0x20;
inline constexpr unsigned NoPrefix = 0x800;
inline constexpr unsigned EndEllipsis = 0x8000;
// What every default cell starts with.
inline constexpr unsigned Default = Left | VCenter | SingleLine | NoPrefix | EndEllipsis;
// The same, centred: the text lists and the header rows.
inline constexpr unsigned Centered = Default | Center;
} // namespace GridFormat

// Cell state bits.
namespace GridState {
inline constexpr unsigned Focused = 0x1;
inline constexpr unsigned Selected = 0x2;
inline constexpr unsigned ReadOnly = 0x8;
inline constexpr unsigned Fixed = 0x10;
inline constexpr unsigned FixedRow = 0x20;
inline constexpr unsigned FixedColumn = 0x40;
inline constexpr unsigned Modified = 0x80;
} // namespace GridState

// Cell colours are 0xRRGGBB; this marker means "the default of the cell's kind".
inline constexpr std::uint32_t kGridDefaultColour = 0xFF000000u;
inline constexpr std::uint32_t kGridLineColour = 0xC0C0C0u;

// Codes of CGridCtrl::notify.
namespace GridNotify {
inline constexpr int ButtonDown = -210;  // left button down on a valid cell
inline constexpr int SelChanging = -100; // the selection is about to change
inline constexpr int SelChanged = -101;  // the selection has changed (focus cell)
inline constexpr int Click = -2;         // left button up (cell where it went down)
inline constexpr int DoubleClick = -3;   // double click on a cell
inline constexpr int RightClick = -5;    // right button up (-1, -1 outside the cells)
inline constexpr int Drop = -6;          // dragged rows dropped before row (the row count: end)
inline constexpr int DropOnTarget = -7;  // the same on the drop target grid, with its row
} // namespace GridNotify

enum class GridLines { None, Horizontal, Vertical, Both };

} // namespace tt
