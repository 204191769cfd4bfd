#include "app/history_commands.h"

#include "app/backup_commands.h"
#include "app/undo_commands.h"
#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/database_diff.h"
#include "channeldb/menu_data.h"
#include "channeldb/sat_list_rebuild.h"

namespace tt {

namespace {

std::optional<ChannelImages> readEntry(const HistoryEntry& entry, Prompter& prompter)
{
    auto images = importBackup(entry.path);
    if (!images) {
        prompter.message(images.failure());
        return std::nullopt;
    }
    return std::move(*images);
}

} // namespace

std::optional<std::string> compareHistoryEntry(const MainWindowModel& model,
                                               const HistoryEntry& entry, Prompter& prompter)
{
    const auto images = readEntry(entry, prompter);
    if (!images)
        return std::nullopt;
    return changesText(*images, model.images(), model.nameCharset());
}

bool restoreHistoryEntry(MainWindowModel& model, const HistoryEntry& entry, Prompter& prompter,
                         UndoView view)
{
    auto images = readEntry(entry, prompter);
    if (!images)
        return false;
    if (!model.hasMode()) {
        showImportedDatabase(model, std::move(*images));
        return true;
    }
    const UndoDocument before = model.document();
    model.images() = std::move(*images);
    model.satList() = rebuildSatList(model.images());
    model.setPin(receiverPin(model.images().menudata));
    model.setModified(true);
    recordChange(model, UndoKind::Restore, before, std::move(view));
    model.showMode(model.mode());
    return true;
}

bool exportHistoryEntry(const HistoryEntry& entry, const std::string& path, Prompter& prompter)
{
    const auto images = readEntry(entry, prompter);
    if (!images)
        return false;
    if (const auto failure = exportBackup(path, *images)) {
        prompter.message(*failure);
        return false;
    }
    prompter.information(dataExportedText(path));
    return true;
}

bool deleteHistoryEntry(const ReceiverHistory& history, const HistoryEntry& entry,
                        Prompter& prompter)
{
    if (const auto failure = history.remove(entry)) {
        prompter.message(*failure);
        return false;
    }
    return true;
}

} // namespace tt
