#include "app/channel_search.h"

#include "base/text_search.h"

namespace tt {

std::vector<int> matchingRows(const MainWindowModel& model, std::string_view query)
{
    return matchingRows(
        model.channelRowCount(), [&](int row) { return model.channelName(row); }, query);
}

} // namespace tt
