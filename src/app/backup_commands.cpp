/*
 * Moves channel backups between files and the window model. Export and import both set the backup
 * path first, so the path is kept even when reading or writing fails. An import hands unsent
 * changes on, then replaces the whole window state through showImportedDatabase as one undo step.
 */
#include "app/backup_commands.h"

#include "app/stb_commands.h"
#include "app/undo_commands.h"

#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/fixed_cas_list.h"
#include "channeldb/menu_data.h"
#include "channeldb/sat_list_rebuild.h"

namespace tt {

bool exportData(MainWindowModel& model, const std::string& path, Prompter& prompter)
{
    model.setBackupPath(path);
    if (const auto failure = exportBackup(path, model.images())) {
        prompter.message(*failure);
        return false;
    }
    prompter.information(dataExportedText(path));
    return true;
}

bool importData(MainWindowModel& model, const std::string& path, Prompter& prompter,
                const ReceiverHistory* history)
{
    model.setBackupPath(path);
    auto images = importBackup(path);
    if (!images) {
        prompter.message(images.failure());
        return false;
    }
    // This must come before the model is replaced, since afterwards the unsent changes are gone.
    keepUnsentChanges(model, history, prompter);
    showImportedDatabase(model, std::move(*images));
    return true;
}

void showImportedDatabase(MainWindowModel& model, ChannelImages images)
{
    // Document and view are taken before reset, so undoing the import returns to the window as it
    // was.
    const UndoDocument undoBefore = model.document();
    const UndoView undoView = modelView(model);
    model.reset();
    model.setAddress("");
    model.images() = std::move(images);
    model.setBaseline(model.images());
    model.setPin(receiverPin(model.images().menudata));
    model.satList() = rebuildSatList(model.images());
    model.casList() = fixedCasList();
    model.setModified(true);
    model.showMode(kModeTv);
    recordChange(model, UndoKind::Import, undoBefore, undoView);
}

} // namespace tt
