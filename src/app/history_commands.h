#pragma once

#include "app/main_window_model.h"
#include "app/receiver_history.h"
#include "app/undo_stack.h"
#include "base/diff_report.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

class Prompter;

// The History window's commands on one entry. An entry that cannot be read shows the
// import's own message; one that is no longer the file listed "History entry changed!"
// (the window lists it again).

// "Compare with current": the changes from the entry to the database shown, as "compare
// with backup…" reports them.
std::optional<DiffReport> compareHistoryEntry(const MainWindowModel& model,
                                              const ReceiverHistory& history,
                                              const HistoryEntry& entry, Prompter& prompter);

// "Restore": the entry becomes the database shown as one undo step, with the satellite
// list and PIN it holds, and the modified flag set so that "update STB" sends it; no
// channel is tagged new (undo brings back the tags). With no database shown it is shown as
// an import is. True when the window changed.
bool restoreHistoryEntry(MainWindowModel& model, const ReceiverHistory& history,
                         const HistoryEntry& entry, Prompter& prompter, UndoView view);

// "Export…": the entry written as a backup file; "Data exported!" with the path.
bool exportHistoryEntry(const ReceiverHistory& history, const HistoryEntry& entry,
                        const std::string& path, Prompter& prompter);

// "Delete": asks first, "Delete this history entry?" with its date and what it was (and
// whether it is the receiver's newest downloaded or sent state, which pruning keeps), or
// one question for several, "Delete 3 history entries?"; on Yes the files are removed.
// newest: the entries of the same receivers that are their newest downloaded or sent ones.
// True when any went.
bool deleteHistoryEntries(const ReceiverHistory& history, const std::vector<HistoryEntry>& entries,
                          Prompter& prompter);

} // namespace tt
