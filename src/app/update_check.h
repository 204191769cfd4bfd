#pragma once

#include "base/failure.h"
#include "base/translatable.h"
#include "channeldb/channel_images.h"
#include "channeldb/database_diff.h"
#include "link/link_options.h"

#include <string>

namespace tt {

class Reachability;

// The status line after a checked update.
inline constexpr const char* kReceiverVerifiedText =
    TT_TRANSLATE_NOOP("UpdateCheck", "Receiver verified");
inline constexpr const char* kCouldNotVerifyText =
    TT_TRANSLATE_NOOP("UpdateCheck", "Could not verify");

// What the download after "update STB" found.
enum class UpdateCheck {
    // The check was not made (turned off, or the update failed).
    NotChecked,
    // The receiver holds the three images byte for byte as sent.
    Verified,
    // It holds something else.
    Differs,
    // It could not be asked (it may be restarting); not an error.
    CouldNotVerify,
};

struct UpdateCheckResult
{
    UpdateCheck state = UpdateCheck::NotChecked;
    // What the receiver holds, when it could be read.
    ChannelImages received;
    // The changes from what was sent to what the receiver holds (counts only).
    DatabaseDiff changes;
};

// Downloads the database again on a new connection, leaving the working folder as it was,
// and compares its three images with sent.
UpdateCheckResult checkUpdate(const ChannelImages& sent, const std::string& address,
                              const std::string& workingFolder, Reachability& reachability,
                              const LinkOptions& options = {});

// "Receiver differs!", a blank line, the compare's counts, and for each file that differs
// "chdata.dat: N bytes differ".
Failure receiverDiffers(const ChannelImages& sent, const UpdateCheckResult& check);

} // namespace tt
