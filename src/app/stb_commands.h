#pragma once

#include "app/main_window_model.h"
#include "app/receiver_history.h"
#include "app/update_check.h"
#include "link/link_options.h"

#include <chrono>

namespace tt {

class PlayerLauncher;
class Prompter;
class Reachability;
class SettingsStore;

// Saves a state to the history (none: nothing is kept), named by the time it came to be. A
// history that cannot be written shows "History not saved!" and stops nothing.
void keepHistory(const ReceiverHistory* history, const std::string& address, HistoryKind kind,
                 const ChannelImages& images, Prompter& prompter,
                 std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// Before a download or an import replaces the shown database: with unsent changes (the
// modified flag) it goes to the history of its receiver, or of "imported" when it came
// from a file.
void keepUnsentChanges(const MainWindowModel& model, const ReceiverHistory* history,
                       Prompter& prompter);

// "connect to STB": the Connect dialog pre-filled with the remembered address, or with
// LastConnectIP when none is remembered; then the download. Once the transfers are
// complete the address is remembered and written to LastConnectIP and the window reset;
// the images and the PIN are taken once the files were read, and with a complete
// ChannelData.dat the lists too and TV mode shows "SAT" and "All". A successful download
// goes to the history, after the unsent changes it replaced, and the channels that the
// receiver's newest earlier entry does not hold are marked new. True when the window's
// state changed, so the grids are mirrored again.
bool connectToStb(MainWindowModel& model, Prompter& prompter, Reachability& reachability,
                  SettingsStore& settings, const LinkOptions& options = {},
                  const ReceiverHistory* history = nullptr);

// What "update STB" came to.
struct UpdateStbOutcome
{
    // The receiver took the files into use ("Update STB").
    bool sent = false;
    UpdateCheck check = UpdateCheck::NotChecked;
};

// "update STB": only with a mode; "Update STB?"; the remembered address, or the Connect
// dialog pre-filled with LastConnectIP when none is remembered; then the upload. The
// address is remembered once the receiver took all three files; the modified flag is
// cleared only after a complete upload. With VerifyUpdate the database is then downloaded
// again and compared: equal gives "Update STB", different "Receiver differs!" with the
// counts (the modified flag stays, the receiver does not hold what is shown), and an
// unreachable receiver "Update STB" with CouldNotVerify. What was sent, and what the
// receiver holds when it differs, go to the history as soon as the check ended, named by
// the time of the update, before any message is shown: a session ended while the message
// is open loses nothing.
UpdateStbOutcome updateStb(MainWindowModel& model, Prompter& prompter, Reachability& reachability,
                           SettingsStore& settings, const LinkOptions& options = {},
                           const ReceiverHistory* history = nullptr);

// A double click on a channel row: "Update STB first!" while modified; the Enter PIN dialog
// with the receiver PIN for a locked channel; then the streaming request to the remembered
// address for the row's channel slot, and the player started ("Install VLC!" when there is
// none). True once the receiver accepted the request.
bool streamChannel(const MainWindowModel& model, int row, Prompter& prompter,
                   Reachability& reachability, PlayerLauncher& player,
                   const LinkOptions& options = {});

} // namespace tt
