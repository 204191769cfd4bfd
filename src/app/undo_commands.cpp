/*
 * Connects the model to its UndoStack. recordChange hands the model's database to the stack as one
 * step. undoChange and redoChange let the stack rewrite the database, show the step's view again
 * and set the modified flag from isClean.
 */
#include "app/undo_commands.h"

namespace tt {

namespace {

void showView(MainWindowModel& model, const UndoView& view)
{
    // Any mode other than TV or radio is shown as TV.
    const int mode = view.mode == kModeTv || view.mode == kModeRadio ? view.mode : kModeTv;
    model.showMode(mode);
    // Mode comes first, then category, then entry, because each row count is filled in by the step
    // before. An index outside the current rows is skipped rather than clicked.
    if (view.category >= 0 && view.category < static_cast<int>(model.categoryRows().size()))
        model.categoryClicked(view.category);
    if (view.entry >= 0 && view.entry < static_cast<int>(model.entryRows().size()))
        model.entryClicked(view.entry);
    else
        model.rebuildChannels();
}

std::optional<UndoView> finish(MainWindowModel& model, std::optional<UndoView> view)
{
    if (!view)
        return view;
    showView(model, *view);
    model.setModified(!model.undoStack().isClean());
    return view;
}

} // namespace

UndoView modelView(const MainWindowModel& model)
{
    UndoView view;
    view.mode = model.mode();
    view.category = model.focusedCategory();
    view.entry = model.focusedEntry();
    return view;
}

bool recordChange(MainWindowModel& model, UndoKind kind, const UndoDocument& before, UndoView view)
{
    UndoStack& stack = model.undoStack();
    // A download or import into a window with no TV or radio mode wipes the history instead of
    // recording. A download then marks that state clean, since it is the receiver's.
    const bool replacesAll = kind == UndoKind::Download || kind == UndoKind::Import;
    if (replacesAll && (view.mode != kModeTv && view.mode != kModeRadio)) {
        stack.clear();
        if (kind == UndoKind::Download)
            stack.markClean();
        return false;
    }
    const bool recorded = stack.record(kind, before, model.document(), std::move(view));
    if (kind == UndoKind::Download)
        stack.markClean();
    return recorded;
}

std::optional<UndoView> undoChange(MainWindowModel& model)
{
    return finish(model, model.undoStack().undo(model.document()));
}

std::optional<UndoView> redoChange(MainWindowModel& model)
{
    return finish(model, model.undoStack().redo(model.document()));
}

} // namespace tt
