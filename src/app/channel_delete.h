#pragma once

#include "app/main_window_model.h"

#include <vector>

namespace tt {

class Prompter;

// The Delete key in the channel list: only in "SAT" and with at least one row selected,
// "Delete channel?"; on Yes the channels of those rows leave the database (the user lists
// follow), the modified flag is set and the channel list is rebuilt. True when channels
// were deleted; the window then restores its scroll position. The delete is one undo step,
// made in the view with firstVisibleRow at the top.
bool deleteSelectedChannels(MainWindowModel& model, Prompter& prompter,
                            const std::vector<int>& selectedRows, int firstVisibleRow = 0);

} // namespace tt
