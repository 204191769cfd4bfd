#pragma once

#include "base/failure.h"
#include "filebrowser/pane_entry.h"
#include "link/link_options.h"

#include <string>
#include <vector>

namespace tt {

class Reachability;

enum class NameSide { Pc, Receiver };

// A typed name for a new folder or a renamed entry of a pane, checked before anything is
// done: blanks at both ends left out; empty "Insert new name."; the name of another entry
// of the pane "Name already exists!"; "." or ".." or a "/" in it, or (on the receiver) a
// character its shell could misread, "Name not supported!" with the name. `renamed` is the
// entry's own name, which the new one may equal. Gives the name to use.
Result<std::string> checkNewName(const std::string& typed, const std::vector<PaneEntry>& entries,
                                 NameSide side, const std::string& renamed = {});

// The receiver's `mv "old" "new"` and `mkdir "new"` inside a pane folder, through
// "SIG_COMMAND_START" with the reply handled as for the copies' mkdir: anything but
// "SIG_COMMAND_SUCCESS" is "Error!". The disk must be mounted; no mount is sent.
MaybeFailure renameOnReceiver(const std::string& address, const std::string& receiverDir,
                              const std::string& from, const std::string& to,
                              Reachability& reachability, const LinkOptions& options = {});
MaybeFailure makeFolderOnReceiver(const std::string& address, const std::string& receiverDir,
                                  const std::string& name, Reachability& reachability,
                                  const LinkOptions& options = {});

// The same on the PC: "Error!" with the path when it cannot be done.
MaybeFailure renameOnPc(const std::string& folder, const std::string& from, const std::string& to);
MaybeFailure makeFolderOnPc(const std::string& folder, const std::string& name);

} // namespace tt
