#pragma once

#include <vector>

namespace tt {

class CGridCtrl;
struct MoveResult;

// Selects whole rows from the first of `rows` to the last; none when it is empty.
void selectRowBlock(CGridCtrl& grid, const std::vector<int>& rows);

// Shows a channel list after its rows moved: redraws the moved rows, selects and focuses
// what the move left selected and scrolls by its delta. Nothing when nothing moved.
void showMovedRows(CGridCtrl& grid, const MoveResult& result);

} // namespace tt
