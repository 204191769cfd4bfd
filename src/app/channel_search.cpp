#include "app/channel_search.h"

#include "base/text_search.h"

namespace tt {

std::vector<int> matchingRows(const MainWindowModel& model, std::string_view query)
{
    // The names were folded when the list was built; a keystroke folds the query only.
    const std::vector<std::string>& names = model.foldedChannelNames();
    const TextMatcher matcher(query);
    std::vector<int> rows;
    rows.reserve(names.size());
    for (std::size_t r = 0; r < names.size(); ++r) {
        if (matcher.matchesFolded(names[r]))
            rows.push_back(static_cast<int>(r));
    }
    return rows;
}

} // namespace tt
