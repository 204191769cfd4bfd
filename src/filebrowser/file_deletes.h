#pragma once

#include "filebrowser/pane_entry.h"
#include "link/link_options.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

class Reachability;
class TransferSink;

struct ReceiverDeleteRequest
{
    std::string address;
    std::string receiverDir;     // "/" or "/a/b"
    std::vector<PaneEntry> rows; // the selected rows; a parent row is skipped
};

struct DeleteReport
{
    bool ok = false; // ran to the end (rows that failed do not count against it)
    int deleted = 0;
    int failed = 0;
};

// The receiver-side delete (busy window, mode 2): `rm -rf "PATH"` row by row; a row the
// receiver refuses shows its message and the next row follows. Ends with
// sink.requestClose(report.ok).
DeleteReport deleteOnReceiver(const ReceiverDeleteRequest& request, TransferSink& sink,
                              Reachability& reachability, const LinkOptions& options = {});

// Deletes one PC pane row inside pcFolder (a folder with everything in it). nullopt on
// success, else the text to show: "Directory delete failed!" or "File delete failed!",
// a blank line and the path. A parent row or an unsafe name is never touched.
std::optional<std::string> deletePcRow(const std::string& pcFolder, const PaneEntry& row);

} // namespace tt
