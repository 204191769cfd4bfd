#pragma once

#include "grid/grid_cell.h"

namespace tt {

// The defaults for one kind of cell (ordinary, fixed row, fixed column, fixed both ways).
// Its own format, font and margin are always set; it also carries the default column
// width and row height, which follow its font.
class CGridDefaultCell : public CGridCell
{
public:
    // Font = the system's message font, format = GridFormat::Default,
    // margin = width of a space, width = width of " XXXXXXXXXXXX ", height = 1.5 x its height.
    CGridDefaultCell();

    void setFont(const QFont& font) override;
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }

private:
    int m_width = 0;
    int m_height = 0;
};

} // namespace tt
