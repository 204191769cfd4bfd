/*
 * Compares another channel backup with the shown database and adds chosen channels from it.
 * previewAddition reads the file and lists what is missing; addMissingChannels takes that preview
 * back, together with the chosen source indexes, and changes the model as one undo step. The
 * satellite list is extended rather than rebuilt, so entries the user already has keep their
 * order.
 */
#include "app/add_channels_commands.h"

#include "app/undo_commands.h"
#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/sat_list_rebuild.h"

#include <algorithm>

namespace tt {

namespace {

// The satellite list keeps its entries; a satellite that now has channels of a mode it had
// none of joins the end of that mode's entries, as a rebuild would place it.
void addToSatList(SatList& list, const ChannelImages& images)
{
    for (const SatListEntry& entry : rebuildSatList(images)) {
        // An entry counts as known only when both id and mode match, so a satellite listed for one
        // mode still gets an entry for another.
        const bool known = std::any_of(list.begin(), list.end(), [&](const SatListEntry& e) {
            return e.id == entry.id && e.mode == entry.mode;
        });
        if (known)
            continue;
        // The list is taken as grouped by ascending mode: inserting before the first entry of a
        // higher mode puts the new one last in its own mode, or last in the list when no higher
        // mode exists.
        const auto end = std::find_if(list.begin(), list.end(),
                                      [&](const SatListEntry& e) { return e.mode > entry.mode; });
        list.insert(end, entry);
    }
}

} // namespace

std::optional<AdditionPreview> previewAddition(const MainWindowModel& model,
                                               const std::string& path, Prompter& prompter)
{
    auto imported = importBackup(path);
    if (!imported) {
        prompter.message(imported.failure());
        return std::nullopt;
    }
    AdditionPreview preview;
    preview.other = std::move(*imported);
    preview.missing = findMissingChannels(model.images(), preview.other, model.nameCharset());
    return preview;
}

bool addMissingChannels(MainWindowModel& model, const AdditionPreview& preview,
                        const std::vector<int>& sources, bool withLists, Prompter& prompter,
                        UndoView view)
{
    ChannelAddition added = addChannels(model.images(), preview.other, sources, withLists);
    // When the additions do not fit, the images are left untouched and no undo step is made.
    if (added.limit) {
        prompter.message(*added.limit);
        return false;
    }
    if (added.channelsAdded == 0)
        return false;
    // The document is copied before the images are replaced, so the undo step can restore them.
    const UndoDocument before = model.document();
    model.images() = std::move(added.images);
    addToSatList(model.satList(), model.images());
    model.setModified(true);
    recordChange(model, UndoKind::AddChannels, before, std::move(view));
    return true;
}

} // namespace tt
