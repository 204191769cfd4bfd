#pragma once

#include "app/main_window_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A receiver name (Latin-1) in the form searches compare: lower case, accents dropped
// ("É" -> "e", "ß" -> "ss", "Æ" -> "ae").
std::string foldLatin1(std::string_view text);

// What the user typed (UTF-8) in the same form. Characters no Latin-1 name can hold stay
// distinct, so they find nothing instead of something wrong.
std::string foldUtf8(std::string_view text);

// The rows of the channel view whose displayed name contains the query, in view order;
// every row for an empty query.
std::vector<int> matchingRows(const std::vector<ChannelViewEntry>& view, std::string_view query);

// The count next to the search field: "n of m".
std::string matchCountText(int shown, int total);

} // namespace tt
