#pragma once

#include "app/main_window_model.h"
#include "app/undo_stack.h"

#include <optional>

namespace tt {

// The model's part of the view a step is made in: mode, category and entry. The window
// adds the selection, focus and scroll.
UndoView modelView(const MainWindowModel& model);

// Records the change from before to the model's database as one step. A download or an
// import over a window without a database starts a new history instead: there is nothing
// to go back to. True when a step was recorded.
bool recordChange(MainWindowModel& model, UndoKind kind, const UndoDocument& before, UndoView view);

// Undo and redo of the model's last step: the database goes back (or forward), the view
// the step was made in is shown again (mode, category, entry; the caller restores the
// rest from the returned view) and the modified flag is cleared exactly when the database
// is again the one the receiver holds. nullopt when there was nothing to do.
std::optional<UndoView> undoChange(MainWindowModel& model);
std::optional<UndoView> redoChange(MainWindowModel& model);

} // namespace tt
