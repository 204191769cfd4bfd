#include "app/channel_delete.h"

#include "base/prompter.h"
#include "channeldb/delete_channels.h"

namespace tt {

bool deleteSelectedChannels(MainWindowModel& model, Prompter& prompter,
                            const std::vector<int>& selectedRows)
{
    if (model.focusedCategoryKind() != Category::Sat)
        return false;
    std::vector<int> positions;
    for (const int row : selectedRows) {
        if (row >= 0 && row < model.channelRowCount())
            positions.push_back(model.channelView()[static_cast<std::size_t>(row)].position);
    }
    if (positions.empty())
        return false;
    if (!prompter.question(Msg::DeleteChannel))
        return false;
    if (deleteChannels(model.images(), positions) > 0)
        model.setModified(true);
    model.rebuildChannels();
    return true;
}

} // namespace tt
