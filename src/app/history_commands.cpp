/*
 * Runs the History window's commands on stored receiver states. Each command opens the entry
 * through readEntry, which shows any failure and yields nothing, and then compares, restores,
 * exports or deletes. Restore swaps the model's images for the entry's and records one undo step;
 * delete works on the history alone and asks first.
 */
#include "app/history_commands.h"

#include "app/backup_commands.h"
#include "app/undo_commands.h"
#include "base/message_format.h"
#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/database_diff.h"
#include "channeldb/menu_data.h"
#include "channeldb/sat_list_rebuild.h"

namespace tt {

namespace {

// The images of the entry, or nullopt after the prompter has shown why they could not be opened.
std::optional<ChannelImages> readEntry(const ReceiverHistory& history, const HistoryEntry& entry,
                                       Prompter& prompter)
{
    auto images = history.open(entry);
    if (!images) {
        prompter.message(images.failure());
        return std::nullopt;
    }
    return std::move(*images);
}

} // namespace

std::optional<DiffReport> compareHistoryEntry(const MainWindowModel& model,
                                              const ReceiverHistory& history,
                                              const HistoryEntry& entry, Prompter& prompter)
{
    const auto images = readEntry(history, entry, prompter);
    if (!images)
        return std::nullopt;
    // The entry is the old side and the shown database the new one, with names decoded in the
    // current charset.
    return diffReport(*images, model.images(), model.nameCharset());
}

bool restoreHistoryEntry(MainWindowModel& model, const ReceiverHistory& history,
                         const HistoryEntry& entry, Prompter& prompter, UndoView view)
{
    auto images = readEntry(history, entry, prompter);
    if (!images)
        return false;
    // With no mode shown, the entry is shown as an import is, with no undo step.
    if (!model.hasMode()) {
        showImportedDatabase(model, std::move(*images));
        return true;
    }
    const UndoDocument before = model.document();
    model.images() = std::move(*images);
    // The satellite list and PIN are rebuilt from the new images so they match what the entry
    // holds.
    model.satList() = rebuildSatList(model.images());
    model.setPin(receiverPin(model.images().menudata));
    // Only a download says what is new on the receiver.
    model.setNewReference(nullptr);
    model.setModified(true);
    // Recorded after every part of the document is replaced and before showMode rebuilds the
    // categories, which leaves out New now that no tags remain.
    recordChange(model, UndoKind::Restore, before, std::move(view));
    model.showMode(model.mode());
    return true;
}

bool exportHistoryEntry(const ReceiverHistory& history, const HistoryEntry& entry,
                        const std::string& path, Prompter& prompter)
{
    const auto images = readEntry(history, entry, prompter);
    if (!images)
        return false;
    if (const auto failure = exportBackup(path, *images)) {
        prompter.message(*failure);
        return false;
    }
    prompter.information(dataExportedText(path));
    return true;
}

bool deleteHistoryEntries(const ReceiverHistory& history, const std::vector<HistoryEntry>& entries,
                          Prompter& prompter)
{
    if (entries.empty())
        return false;
    // The newest downloaded and sent entry of each receiver: what "New" and going back need.
    std::vector<std::string> newest;
    for (const auto& entry : entries) {
        // Unsent and damaged entries are never counted as newest.
        if (entry.kind == HistoryKind::Unsent || !entry.damage.empty())
            continue;
        // Imported entries are listed under the empty receiver. The first undamaged entry of the
        // same kind in that list counts as the newest, and the entry is newest only when it is
        // that one.
        for (const auto& other :
             history.list(entry.receiver == kImportedHistory ? "" : entry.receiver)) {
            if (other.kind == entry.kind && other.damage.empty()) {
                if (other.path == entry.path)
                    newest.push_back(entry.path);
                break;
            }
        }
    }
    std::string text;
    if (entries.size() == 1) {
        const auto& entry = entries.front();
        const char* format = entry.kind == HistoryKind::Downloaded ? kHistoryEntryDownloadedFormat
                             : entry.kind == HistoryKind::Sent     ? kHistoryEntrySentFormat
                                                                   : kHistoryEntryUnsentFormat;
        text = std::string(kDeleteHistoryEntryText) + "\n\n" +
               fillFormat(format, {entry.when, entry.receiver});
        if (!newest.empty())
            text += "\n\n" + std::string(entry.kind == HistoryKind::Sent ? kNewestSentText
                                                                         : kNewestDownloadedText);
    } else {
        text = fillFormat(kDeleteHistoryEntriesFormat, {std::to_string(entries.size())});
        if (!newest.empty())
            text += "\n\n" + std::string(kNewestAmongThemText);
    }
    if (!prompter.question(text))
        return false;
    bool any = false;
    // Removal stops at the first failure and earlier removals stay done, so the result is true
    // when at least one file went, even if a later one failed.
    for (const auto& entry : entries) {
        if (const auto failure = history.remove(entry)) {
            prompter.message(*failure);
            break;
        }
        any = true;
    }
    return any;
}

} // namespace tt
