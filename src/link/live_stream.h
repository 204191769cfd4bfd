#pragma once

#include "base/failure.h"
#include "link/link_options.h"

#include <string>
#include <vector>

namespace tt {

class PlayerLauncher;
class Reachability;

// The player's fixed arguments: the receiver's multicast stream in a small bare window.
std::vector<std::string> playerArguments();

struct StreamResult
{
    // The receiver accepted the request.
    bool accepted = false;
    // What the caller shows: why the request failed, or "Install VLC!" when it was
    // accepted but there is no player.
    MaybeFailure failure;
};

// Asks the receiver to stream the channel at a position of the channel table
// ("SIG_STR_START|%d", expecting "SIG_STR_SUCCESS"), then starts the player detached.
// The modified-flag and PIN checks are the caller's.
StreamResult requestStream(const std::string& address, int channelPosition,
                           Reachability& reachability, PlayerLauncher& player,
                           const LinkOptions& options = {});

} // namespace tt
