#pragma once

#include "app/main_window_model.h"

#include <string_view>
#include <vector>

namespace tt {

// The rows of the channel list whose name as shown (MainWindowModel::channelName) contains
// the query, case and accents ignored, in view order; every row for an empty query.
std::vector<int> matchingRows(const MainWindowModel& model, std::string_view query);

} // namespace tt
