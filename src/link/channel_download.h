#pragma once

#include "base/failure.h"
#include "channeldb/channel_images.h"
#include "channeldb/sat_cas_lists.h"
#include "link/link_options.h"

#include <string>

namespace tt {

class Reachability;

// How far a download got, and so what the caller applies.
enum class DownloadOutcome {
    // Nothing changed: the database in memory stays as it was.
    Failed,
    // Transfers complete, then a downloaded file could not be read ("File read error!"):
    // remember the address, reset the window; no database to show.
    FileReadFailed,
    // Transfers complete and files read, but ChannelData.dat had no "SIG_CHN_END"
    // ("Data error!"): remember the address, reset the window, take the images and the
    // PIN; the lists are empty and the mode stays none.
    ParseFailed,
    // Everything worked: remember the address, reset the window, take images, lists and
    // PIN, switch to TV mode.
    Succeeded,
};

struct DownloadResult
{
    DownloadOutcome outcome = DownloadOutcome::Failed;
    // What the caller shows for every outcome but Succeeded.
    MaybeFailure failure;
    // The address the files came from; the caller remembers it and writes LastConnectIP
    // whenever transfersComplete().
    std::string address;
    ChannelImages images;
    SatList satellites;
    CasList casSystems;
    std::string pin; // "%04d" of the value at offset 86 of menudata.dat

    bool transfersComplete() const { return outcome != DownloadOutcome::Failed; }
};

// The channel download after the address was chosen: reachability, handshake, the three
// files and ChannelData.dat into a pass-through folder inside the working folder, then the
// images, the PIN and the two lists; the working folder is left as it was found, whatever
// the receiver did. Shows nothing: the result holds the
// failure. Settings are not touched: the caller writes LastConnectIP.
DownloadResult downloadChannels(const std::string& address, const std::string& workingFolder,
                                Reachability& reachability, const LinkOptions& options = {});

} // namespace tt
