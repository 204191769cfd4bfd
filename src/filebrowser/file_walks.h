#pragma once

#include "filebrowser/transfer_list.h"
#include "link/link_options.h"

#include <string>
#include <vector>

namespace tt {

class Reachability;
class TransferSink;

struct ReceiverWalkRequest
{
    std::string address;
    std::string pcFolder;             // where the temporary listing files go
    std::string receiverDir;          // "/" or "/a/b"
    std::vector<std::string> folders; // names of selected folder rows (never "..")
};

// The receiver walk (busy window, mode 0): du of each selected folder, then a listing of
// every folder du printed; folder items followed by their files, all as full receiver
// paths. Ends with sink.requestClose(ok).
WalkResult walkReceiverFolders(const ReceiverWalkRequest& request, TransferSink& sink,
                               Reachability& reachability, const LinkOptions& options = {});

struct PcWalkRequest
{
    std::string pcFolder;
    std::vector<std::string> folders; // names of selected folder rows (never "..")
};

// The PC walk (busy window, mode 1): every selected folder and its subfolders depth
// first, parents first, each followed by its files. Only what the PC pane would show is
// taken: no dot names, no symbolic links, no read-only files and no read-only folders
// descended into. Ends with sink.requestClose(ok).
WalkResult walkPcFolders(const PcWalkRequest& request, TransferSink& sink);

} // namespace tt
