#pragma once

#include "base/transfer_sink.h"
#include "filebrowser/transfer_list.h"
#include "link/link_options.h"

#include <string>
#include <vector>

namespace tt {

class Clock;
class Reachability;

// What the progress window hands its copy run.
struct CopyRequest
{
    std::string address;
    std::string pcFolder;      // target (to the PC) or source (to the receiver)
    std::string receiverDir;   // "/" or "/a/b"
    std::string mountArgument; // sent again with the run's own mount command
    TransferList list;
    // How existing targets are handled before any question: the window starts with
    // None (ask); stbctl --overwrite / --skip preset the answer for the whole run.
    OverwriteChoice overwrite = OverwriteChoice::None;
};

struct CopyReport
{
    bool ok = false;  // ran to the end: no cancel, no lost connection
    int copied = 0;   // files that arrived whole
    int failed = 0;   // files that were not copied because of an error (message shown)
    int declined = 0; // existing targets left alone after the question was answered No
    int skipped = 0;  // existing targets left alone by "All skip"
    // The run ended because the receiver's connection was lost; its message said so, and
    // nothing more is asked of the receiver after it.
    bool linkLost = false;
    // "name: failed", "name: not replaced", "name: skipped", in the order they happened.
    std::vector<std::string> notCopied;

    // Everything asked was done (stbctl's exit status).
    bool complete() const { return ok && failed == 0 && declined == 0; }
};

// "Files not copied!" and the files of a run that were not copied, at most 20 of them and
// then "and N more", control bytes of names escaped ("\n", "\t", "\x01"); empty when every
// file was copied.
std::string notCopiedText(const std::vector<std::string>& notCopied);

// Receiver to PC (progress window, from the receiver). Each file is written to
// "name.part" beside its target and renamed over it only when exactly the announced size
// arrived; one that does not arrive whole, whatever ended it, leaves no "name.part". Ends
// with sink.requestClose(report.ok).
CopyReport copyToPc(const CopyRequest& request, TransferSink& sink, Reachability& reachability,
                    Clock& clock, const LinkOptions& options = {});

// PC to receiver (progress window, to the receiver). Ends with sink.requestClose(report.ok).
CopyReport copyToReceiver(const CopyRequest& request, TransferSink& sink,
                          Reachability& reachability, Clock& clock,
                          const LinkOptions& options = {});

} // namespace tt
