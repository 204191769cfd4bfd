#pragma once

#include <vector>

namespace tt {

// What a window does after rows of a list moved (Ctrl+Up / Ctrl+Down or a drop): redraw
// rows firstRow..lastRow, select selectedRows, focus focusRow and scroll by scrollDelta
// rows (-1, 0 or 1). moved is false when nothing happened.
struct MoveResult
{
    bool moved = false;
    int firstRow = 0;
    int lastRow = -1;
    std::vector<int> selectedRows;
    int focusRow = -1;
    int scrollDelta = 0;
};

} // namespace tt
