#pragma once

#include "app/main_window_model.h"
#include "channeldb/move_result.h"

#include <vector>

namespace tt {

enum class MoveDirection { Up, Down };

// True when Ctrl+Up / Ctrl+Down belong to the channel list's moves and must not reach the
// grid: the focused category is "SAT" and the list has rows.
bool channelMoveKeysActive(const MainWindowModel& model);

// Moves the selected channel rows one row up or down in the "SAT" view: the records change
// slots in the channel table, the user list entries of the current mode follow them, and
// the modified flag is set. firstVisibleRow is the grid's first visible row. Each move is
// one undo step.
MoveResult moveChannels(MainWindowModel& model, std::vector<int> selectedRows,
                        MoveDirection direction, int firstVisibleRow);

// A dragged block dropped in the "SAT" view: the selected rows end as one block whose first
// row is targetRow (or as near as the list allows), exactly as the same number of
// Ctrl+Up / Ctrl+Down presses would leave them, and as one undo step. No scrolling.
MoveResult moveChannelsTo(MainWindowModel& model, std::vector<int> selectedRows, int targetRow,
                          int firstVisibleRow);

} // namespace tt
