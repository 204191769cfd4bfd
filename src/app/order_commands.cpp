/*
 * Backs the order and duplicate commands. previewOrder and compareWithBackupFile read a backup
 * file and only report. deleteDuplicates and applyOrderPreview replace the model's images and
 * record one undo step. Each changing command snapshots the whole document first, so undo can
 * bring it back, and does nothing when its result equals the current images. applyOrderPreview
 * expects a preview that previewOrder made against the images still shown.
 */
#include "app/order_commands.h"

#include "app/undo_commands.h"
#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/database_diff.h"

namespace tt {

std::optional<OrderPreview> previewOrder(const MainWindowModel& model, const std::string& path,
                                         Prompter& prompter)
{
    auto imported = importBackup(path);
    // A failed import is shown through the prompter, and nothing else happens.
    if (!imported) {
        prompter.message(imported.failure());
        return std::nullopt;
    }
    OrderPreview preview;
    preview.reference = std::move(*imported);
    const ChannelIndex referenceIndex(preview.reference, model.nameCharset());
    const ChannelIndex inIndex(model.images(), model.nameCharset());
    preview.match = matchChannels(referenceIndex, inIndex);
    // referenceOf is indexed by window channel and inOf by backup channel; a negative value means
    // there is no match on the other side.
    for (std::size_t i = 0; i < preview.match.referenceOf.size(); ++i) {
        if (preview.match.referenceOf[i] < 0)
            preview.notInReference.push_back(channelPlaceText(inIndex, static_cast<int>(i)));
    }
    for (std::size_t r = 0; r < preview.match.inOf.size(); ++r) {
        if (preview.match.inOf[r] < 0)
            preview.notFound.push_back(channelPlaceText(referenceIndex, static_cast<int>(r)));
    }
    return preview;
}

std::optional<DiffReport> compareWithBackupFile(const MainWindowModel& model,
                                                const std::string& path, Prompter& prompter)
{
    const auto imported = importBackup(path);
    if (!imported) {
        prompter.message(imported.failure());
        return std::nullopt;
    }
    return diffReport(*imported, model.images(), model.nameCharset());
}

bool deleteDuplicates(MainWindowModel& model, const DatabaseProblems& problems, UndoView view)
{
    ChannelImages fixed = fixDatabase(model.images(), problems);
    // With nothing to fix, the model, its modified flag and the undo stack stay untouched.
    if (fixed == model.images())
        return false;
    // The snapshot is taken before the images are replaced, so the undo step brings back the old
    // state.
    const UndoDocument before = model.document();
    model.images() = std::move(fixed);
    model.setModified(true);
    recordChange(model, UndoKind::DeleteDuplicates, before, std::move(view));
    return true;
}

bool applyOrderPreview(MainWindowModel& model, const OrderPreview& preview, UserListSource lists,
                       UndoView view)
{
    ApplyOrderResult result = applyOrder(preview.reference, model.images(), preview.match, lists);
    if (result.images == model.images())
        return false;
    const UndoDocument before = model.document();
    model.images() = std::move(result.images);
    model.setModified(true);
    recordChange(model, UndoKind::ApplyOrder, before, std::move(view));
    return true;
}

} // namespace tt
