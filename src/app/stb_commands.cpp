/*
 * Runs the receiver commands of the main window. They download the database into the model, upload
 * it back with an optional check by a second download, and ask the receiver to stream one channel.
 * Each command uses the prompter for its questions and messages and calls the link layer for the
 * transfer. It changes the model only afterwards, so a cancelled dialog or an incomplete transfer
 * leaves the shown database as it was. States worth keeping go to the receiver history through
 * keepHistory, which reports a failed save without stopping the command.
 */
#include "app/stb_commands.h"

#include "app/undo_commands.h"

#include "base/prompter.h"
#include "base/settings_store.h"
#include "channeldb/channel.h"
#include "channeldb/database_diff.h"
#include "link/channel_download.h"
#include "link/channel_upload.h"
#include "link/live_stream.h"

#include <optional>

namespace tt {

namespace {

// Keeps the address in the model for later commands of this run, and under kLastConnectIp for the
// Connect dialog of later runs.
void rememberAddress(MainWindowModel& model, SettingsStore& settings, const std::string& address)
{
    model.setAddress(address);
    settings.write(kLastConnectIp, address);
}

} // namespace

void keepHistory(const ReceiverHistory* history, const std::string& address, HistoryKind kind,
                 const ChannelImages& images, Prompter& prompter,
                 std::chrono::system_clock::time_point when)
{
    // A null history, or one disabled by an empty root or zero entries, saves nothing and shows
    // nothing.
    if (!history || !history->enabled())
        return;
    const auto saved = history->save(address, kind, images, when);
    // A failed save only shows its failure, and the caller's command goes on.
    if (!saved)
        prompter.message(saved.failure());
}

void keepUnsentChanges(const MainWindowModel& model, const ReceiverHistory* history,
                       Prompter& prompter)
{
    // Only a shown database with the modified flag set is kept. An empty address files it under
    // "imported".
    if (model.hasMode() && model.modified())
        keepHistory(history, model.address(), HistoryKind::Unsent, model.images(), prompter);
}

bool connectToStb(MainWindowModel& model, Prompter& prompter, Reachability& reachability,
                  SettingsStore& settings, const LinkOptions& options,
                  const ReceiverHistory* history)
{
    // The model's address wins. The last address from the settings pre-fills the dialog only when
    // none was chosen in this run.
    const std::string prefilled =
        model.address().empty() ? readLastConnectIp(settings) : model.address();
    const auto address = prompter.connectAddress(prefilled);
    if (!address)
        return false;
    auto result = downloadChannels(*address, model.workingFolder(), reachability, options);
    // A failure is shown, but a download whose transfers completed still replaces the model below,
    // as with FileReadFailed or ParseFailed.
    if (result.failure)
        prompter.message(*result.failure);
    if (!result.transfersComplete())
        return false;
    // This must run before the model is reset, while model.images() still holds the unsent
    // changes.
    keepUnsentChanges(model, history, prompter);
    // What is new is what the receiver's newest entry before this download does not hold.
    std::optional<ChannelImages> earlier;
    if (result.outcome == DownloadOutcome::Succeeded) {
        // The newest earlier entry is read before this download is saved. Read afterwards, it
        // would be the download itself, and nothing would be marked new.
        if (history)
            earlier = history->newestReceived(*address);
        keepHistory(history, *address, HistoryKind::Downloaded, result.images, prompter);
    }

    // These are captured before the reset, for the undo step recorded at the end.
    const UndoDocument undoBefore = model.document();
    const UndoView undoView = modelView(model);
    rememberAddress(model, settings, *address);
    model.reset();
    // The files could not be read, so the window is left empty and the undo history is cleared.
    if (result.outcome == DownloadOutcome::FileReadFailed) {
        model.images() = ChannelImages{};
        model.undoStack().clear();
        return true;
    }
    model.images() = std::move(result.images);
    // The baseline is what the receiver holds, so the next Update STB question shows the diff
    // against this download.
    model.setBaseline(model.images());
    model.setPin(result.pin);
    if (result.outcome == DownloadOutcome::ParseFailed) {
        // No lists, no window to go back to: the history ends here.
        model.undoStack().clear();
        return true;
    }
    model.satList() = std::move(result.satellites);
    model.casList() = std::move(result.casSystems);
    // Null when there is no history or it holds no readable received entry for this address.
    model.setNewReference(earlier ? &*earlier : nullptr);
    model.showMode(kModeTv);
    recordChange(model, UndoKind::Download, undoBefore, undoView);
    return true;
}

UpdateStbOutcome updateStb(MainWindowModel& model, Prompter& prompter, Reachability& reachability,
                           SettingsStore& settings, const LinkOptions& options,
                           const ReceiverHistory* history)
{
    UpdateStbOutcome outcome;
    // With no mode there is nothing to send, and the outcome stays at sent false and NotChecked.
    if (!model.hasMode())
        return outcome;
    // The details are the diff from the baseline, which is what the receiver was last known to
    // hold.
    if (!prompter.questionWithDetails(
            messageText(Msg::UpdateStbQuestion),
            diffReport(model.baseline(), model.images(), model.nameCharset())))
        return outcome;
    std::string address = model.address();
    if (address.empty()) {
        const auto chosen = prompter.connectAddress(readLastConnectIp(settings));
        if (!chosen)
            return outcome;
        address = *chosen;
    }
    const auto result =
        uploadChannels(model.images(), address, model.workingFolder(), reachability, options);
    // The upload result decides this, so the address can be remembered even when a failure is
    // reported below.
    if (result.rememberAddress)
        rememberAddress(model, settings, address);
    if (result.failure) {
        prompter.message(*result.failure);
        return outcome;
    }
    outcome.sent = result.succeeded;
    // One time stamp names every entry of this update, so the sent and received states carry the
    // same time.
    const auto updatedAt = std::chrono::system_clock::now();
    if (readVerifyUpdate(settings)) {
        const auto check =
            checkUpdate(model.images(), address, model.workingFolder(), reachability, options);
        outcome.check = check.state;
        // Both states are saved before the message. The modified flag and the clean mark stay,
        // because the receiver does not hold what is shown.
        if (check.state == UpdateCheck::Differs) {
            keepHistory(history, address, HistoryKind::Sent, model.images(), prompter, updatedAt);
            keepHistory(history, address, HistoryKind::Downloaded, check.received, prompter,
                        updatedAt);
            // The next question shows what the receiver holds against what is shown.
            model.setBaseline(check.received);
            prompter.message(receiverDiffers(model.images(), check));
            return outcome;
        }
    }
    // Reached when verification is off, when the states are equal, or when the receiver could not
    // be checked.
    keepHistory(history, address, HistoryKind::Sent, model.images(), prompter, updatedAt);
    // The next question shows only what the receiver does not hold yet.
    model.setBaseline(model.images());
    model.setModified(false);
    model.undoStack().markClean();
    prompter.information(Msg::UpdateStb);
    return outcome;
}

bool streamChannel(const MainWindowModel& model, int row, Prompter& prompter,
                   Reachability& reachability, PlayerLauncher& player, const LinkOptions& options)
{
    // Rows outside the channel view start nothing.
    if (row < 0 || row >= model.channelRowCount())
        return false;
    if (model.modified()) {
        prompter.message(Msg::UpdateStbFirst);
        return false;
    }
    const auto& entry = model.channelView()[static_cast<std::size_t>(row)];
    // A lock value of 1 asks for the PIN, and a wrong or cancelled entry stops the request.
    if (ConstChannel(entry.record.data()).lock() == 1 && !prompter.enterPin(model.pin()))
        return false;
    // No address was ever chosen in this run: there is no receiver to ask.
    if (model.address().empty()) {
        prompter.message(Msg::ConnectionFailed);
        return false;
    }
    const auto result =
        requestStream(model.address(), entry.position, reachability, player, options);
    if (result.failure)
        prompter.message(*result.failure);
    return result.accepted;
}

} // namespace tt
