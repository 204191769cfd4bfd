#pragma once

#include "app/main_window_model.h"
#include "app/undo_stack.h"
#include "channeldb/channel_addition.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

class Prompter;

// What "Add channels from backup…" and the History window's "Add channels from this
// entry…" show before anything changes: the other list and its channels the shown list
// lacks, names read in the window's character set.
struct AdditionPreview
{
    ChannelImages other;
    std::vector<MissingChannel> missing;
};

// Reads the backup file (or a history entry's file) and lists what the shown database
// lacks. A file that is not a channel backup shows the import's own message and gives
// nullopt.
std::optional<AdditionPreview> previewAddition(const MainWindowModel& model,
                                               const std::string& path, Prompter& prompter);

// Adds the other list's channels at `sources` with the transponders and satellites they
// need, and with `withLists` in their user lists: one undo step ("add channels") that sets
// the modified flag and rebuilds the satellite list. When they do not all fit, the limit's
// message is shown and nothing changes. True when channels were added.
bool addMissingChannels(MainWindowModel& model, const AdditionPreview& preview,
                        const std::vector<int>& sources, bool withLists, Prompter& prompter,
                        UndoView view);

} // namespace tt
