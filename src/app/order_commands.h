#pragma once

#include "app/main_window_model.h"
#include "app/undo_stack.h"
#include "base/diff_report.h"
#include "channeldb/apply_order.h"
#include "channeldb/database_check.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

class Prompter;

// What "apply order from backup…" shows before anything changes: the backup read, how
// the window's channels match its channels, and the two groups that did not match as
// report lines ("Name (19.2E 10729/V sid 61)").
struct OrderPreview
{
    ChannelImages reference;
    ChannelMatch match;
    std::vector<std::string> notInReference;
    std::vector<std::string> notFound;
};

// Reads the backup file and matches the shown database against it, names read in the
// window's character set. A file that is not a channel backup shows the import's own
// message and gives nullopt.
std::optional<OrderPreview> previewOrder(const MainWindowModel& model, const std::string& path,
                                         Prompter& prompter);

// "compare with backup…": the changes from the backup to the shown database (counts, then
// each change). A file that is not a channel backup shows the
// import's own message and gives nullopt.
std::optional<DiffReport> compareWithBackupFile(const MainWindowModel& model,
                                                const std::string& path, Prompter& prompter);

// "Delete duplicates": every duplicate but the first of its group deleted, its user list
// entries taken to the kept channel and invalid entries dropped, as stbctl check --fix
// does; one undo step that sets the modified flag. True when something changed.
bool deleteDuplicates(MainWindowModel& model, const DatabaseProblems& problems, UndoView view);

// Puts the channel table into the backup's order, with the backup's user lists and names
// or with the window's own lists following their channels. One undo step ("apply order");
// the modified flag is set only when a byte changed. True when something changed.
bool applyOrderPreview(MainWindowModel& model, const OrderPreview& preview, UserListSource lists,
                       UndoView view);

} // namespace tt
