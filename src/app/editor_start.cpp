/*
 * Picks where the satellite and user list editors open, going by the window's focus, and after the
 * satellite editor copies satellite names from the channel data into the satellite list.
 */
#include "app/editor_start.h"

#include "channeldb/record_table.h"

namespace tt {

SatStartIdentifiers satEditorStartIds(const MainWindowModel& model, int focusedChannelRow)
{
    if (focusedChannelRow >= 0 && focusedChannelRow < model.channelRowCount()) {
        const auto& entry = model.channelView()[static_cast<std::size_t>(focusedChannelRow)];
        const ConstChannel channel(entry.record.data());
        return {channel.satelliteId(), channel.transponderId(), channel.channelId()};
    }
    // Entry 0 is "All", and entry k is the k-th satellite list entry of the current mode, counted
    // as rebuildEntries lists them.
    if (model.focusedCategoryKind() != Category::Sat || model.focusedEntry() < 1)
        return {};
    int k = 0;
    for (const auto& entry : model.satList()) {
        if (entry.mode == model.mode() && ++k == model.focusedEntry())
            return {entry.id, 0, 0};
    }
    return {};
}

int userListsStartList(const MainWindowModel& model)
{
    if (model.focusedCategoryKind() != Category::User)
        return 0;
    // A focus of -1 opens the first list.
    return std::max(model.focusedEntry(), 0);
}

void renameSatListEntries(SatList& satList, const Image& chdata)
{
    const auto satellites = satelliteTable(chdata);
    for (auto& entry : satList) {
        for (int p = 0; p < satellites.count(); ++p) {
            // The first satellite with the identifier wins; an entry with no match keeps its name.
            if (satellites[p].id() == entry.id) {
                entry.name = satellites[p].name();
                break;
            }
        }
    }
}

} // namespace tt
