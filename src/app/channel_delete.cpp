/*
 * Turns a selection in the channel list into a delete in the database, recorded as one undo step
 * that brings back the same selection, focus and top row.
 */
#include "app/channel_delete.h"

#include "app/undo_commands.h"

#include "base/prompter.h"
#include "channeldb/delete_channels.h"

namespace tt {

bool deleteSelectedChannels(MainWindowModel& model, Prompter& prompter,
                            const std::vector<int>& selectedRows, int firstVisibleRow)
{
    if (!model.ordersChannels())
        return false;
    std::vector<int> positions;
    for (const int row : selectedRows) {
        // Rows outside the current view are skipped; each kept row maps to its channel's position
        // in the database, which is what deleteChannels takes.
        if (row >= 0 && row < model.channelRowCount())
            positions.push_back(model.channelView()[static_cast<std::size_t>(row)].position);
    }
    if (positions.empty())
        return false;
    if (!prompter.question(Msg::DeleteChannel))
        return false;
    const UndoDocument undoBefore = model.document();
    UndoView undoView = modelView(model);
    undoView.selection = selectedRows;
    // selectedRows is not empty here, because positions came from it.
    undoView.focusRow = selectedRows.front();
    undoView.topRow = firstVisibleRow;
    // An undo step is recorded only when something was removed, but the list is rebuilt either
    // way.
    if (deleteChannels(model.images(), positions) > 0) {
        model.setModified(true);
        recordChange(model, UndoKind::Delete, undoBefore, std::move(undoView));
    }
    model.rebuildChannels();
    model.dropEmptyNew();
    return true;
}

} // namespace tt
