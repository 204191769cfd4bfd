#pragma once

#include "app/main_window_model.h"
#include "app/receiver_history.h"
#include "app/undo_stack.h"

#include <optional>
#include <string>

namespace tt {

class Prompter;

// The History window's commands on one entry. An entry that cannot be read shows the
// import's own message.

// "Compare with current": the changes from the entry to the database shown, as "compare
// with backup…" reports them.
std::optional<std::string> compareHistoryEntry(const MainWindowModel& model,
                                               const HistoryEntry& entry, Prompter& prompter);

// "Restore": the entry becomes the database shown as one undo step, with the satellite
// list and PIN it holds, and the modified flag set so that "update STB" sends it. With no
// database shown it is shown as an import is. True when the window changed.
bool restoreHistoryEntry(MainWindowModel& model, const HistoryEntry& entry, Prompter& prompter,
                         UndoView view);

// "Export…": the entry written as a backup file; "Data exported!" with the path.
bool exportHistoryEntry(const HistoryEntry& entry, const std::string& path, Prompter& prompter);

// "Delete": the entry's file removed.
bool deleteHistoryEntry(const ReceiverHistory& history, const HistoryEntry& entry,
                        Prompter& prompter);

} // namespace tt
