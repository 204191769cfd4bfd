#pragma once

#include "base/failure.h"
#include "channeldb/channel_images.h"
#include "link/link_options.h"

#include <string>

namespace tt {

class Reachability;

struct UploadResult
{
    // All three files were accepted: the caller remembers the address and writes
    // LastConnectIP, whatever became of "SIG_UPDATE_CHANNEL".
    bool rememberAddress = false;
    // The receiver took the files into use: the caller shows "Update STB" and clears the
    // modified flag.
    bool succeeded = false;
    // What the caller shows when it did not succeed.
    MaybeFailure failure;
};

// The channel upload after the question and the address: reachability, handshake, each
// image written to a pass-through folder inside the working folder and sent with its set
// command (menudata always 512 bytes), then "SIG_UPDATE_CHANNEL". The working folder is left
// as it was found. Shows nothing; settings are not touched.
UploadResult uploadChannels(const ChannelImages& images, const std::string& address,
                            const std::string& workingFolder, Reachability& reachability,
                            const LinkOptions& options = {});

} // namespace tt
