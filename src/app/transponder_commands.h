#pragma once

#include "app/main_window_model.h"
#include "app/undo_stack.h"
#include "channeldb/transponder_import.h"

#include <optional>
#include <string>

namespace tt {

class Prompter;

// Reads a satellites.xml and merges it into a copy of the shown database's transponder
// table, for review. When the additions do not fit, the review is of the changes alone,
// with noRoom set. A file that cannot be read or malformed XML show their message and give
// nullopt.
std::optional<TransponderImport>
previewTransponderUpdate(const MainWindowModel& model, const std::string& path, Prompter& prompter);

// Takes the reviewed merge as one undo step ("update transponders"); the modified flag is
// set only when a byte changed. True when something changed.
bool applyTransponderUpdate(MainWindowModel& model, const TransponderImport& merge, UndoView view);

// "export satellites.xml…" once the save dialog chose a path: "Data exported!" with the
// path, or the write's message. True when the file was written.
bool exportTransponders(const MainWindowModel& model, const std::string& path, Prompter& prompter);

} // namespace tt
