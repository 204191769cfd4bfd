/*
 * Reads a satellites.xml into a merge for review, applies a reviewed merge to the model as one
 * undo step, and writes the transponder table out as satellites.xml. Preview and apply are
 * separate calls, so the caller can show the merge between them. Apply takes the merge's table as
 * it was reviewed.
 */
#include "app/transponder_commands.h"

#include "app/undo_commands.h"
#include "base/prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/satellites_xml.h"

namespace tt {

std::optional<TransponderImport>
previewTransponderUpdate(const MainWindowModel& model, const std::string& path, Prompter& prompter)
{
    const auto file = readSatellitesXml(path);
    if (!file) {
        prompter.message(file.failure());
        return std::nullopt;
    }
    return mergeForReview(model.images().chdata, *file);
}

bool applyTransponderUpdate(MainWindowModel& model, const TransponderImport& merge, UndoView view)
{
    // An unchanged table records no undo step and leaves the modified flag alone.
    if (merge.chdata == model.images().chdata)
        return false;
    const UndoDocument before = model.document();
    model.images().chdata = merge.chdata;
    model.setModified(true);
    recordChange(model, UndoKind::TransponderUpdate, before, std::move(view));
    return true;
}

bool exportTransponders(const MainWindowModel& model, const std::string& path, Prompter& prompter)
{
    if (const auto failure =
            exportSatellitesXml(path, model.images().chdata, model.nameCharset())) {
        prompter.message(*failure);
        return false;
    }
    prompter.information(dataExportedText(path));
    return true;
}

} // namespace tt
