#pragma once

#include "app/main_window_model.h"
#include "link/link_options.h"

namespace tt {

class PlayerLauncher;
class Prompter;
class Reachability;
class SettingsStore;

// "connect to STB": the Connect dialog pre-filled with the remembered address, or with
// LastConnectIP when none is remembered; then the download. Once the transfers are
// complete the address is remembered and written to LastConnectIP and the window reset;
// the images and the PIN are taken once the files were read, and with a complete
// ChannelData.dat the lists too and TV mode shows "SAT" and "All". True when the window's
// state changed, so the grids are mirrored again.
bool connectToStb(MainWindowModel& model, Prompter& prompter, Reachability& reachability,
                  SettingsStore& settings, const LinkOptions& options = {});

// "update STB": only with a mode; "Update STB?"; the remembered address, or the Connect
// dialog pre-filled with LastConnectIP when none is remembered; then the upload. The
// address is remembered once the receiver took all three files; the modified flag is
// cleared only after a complete upload.
void updateStb(MainWindowModel& model, Prompter& prompter, Reachability& reachability,
               SettingsStore& settings, const LinkOptions& options = {});

// A double click on a channel row: "Update STB first!" while modified; the Enter PIN dialog
// with the receiver PIN for a locked channel; then the streaming request to the remembered
// address for the row's channel slot, and the player started ("Install VLC!" when there is
// none). True once the receiver accepted the request.
bool streamChannel(const MainWindowModel& model, int row, Prompter& prompter,
                   Reachability& reachability, PlayerLauncher& player,
                   const LinkOptions& options = {});

} // namespace tt
