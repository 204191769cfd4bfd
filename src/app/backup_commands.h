#pragma once

#include "app/main_window_model.h"

#include <string>

namespace tt {

class Prompter;
class ReceiverHistory;

// "export data" once the save dialog chose a path: the path becomes the backup path and
// the images are written to it; "Data exported!" with the path on success. True when the
// file was written.
bool exportData(MainWindowModel& model, const std::string& path, Prompter& prompter);

// "import data" once the open dialog chose a path: the path becomes the backup path; a
// file that is not a channel backup leaves the window as it was. True when the window now
// shows the imported database. Unsent changes it replaces go to the history.
bool importData(MainWindowModel& model, const std::string& path, Prompter& prompter,
                const ReceiverHistory* history = nullptr);

// The window's part of an import once the file was read: the window is cleared and the
// address forgotten, the images and the PIN taken, the satellite list rebuilt from the
// channels, the fixed 30-entry conditional-access list used, the modified flag set and
// TV mode shown.
void showImportedDatabase(MainWindowModel& model, ChannelImages images);

} // namespace tt
