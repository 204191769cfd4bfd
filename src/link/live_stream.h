#pragma once

#include "link/link_options.h"

#include <string>
#include <vector>

namespace tt {

class Prompter;
class Reachability;

// The player's fixed arguments: the receiver's multicast stream in a small bare window.
std::vector<std::string> playerArguments();

// Asks the receiver to stream the channel at a position of the channel table
// ("SIG_STR_START|%d", expecting "SIG_STR_SUCCESS"), then starts the player detached
// ("Install VLC!" when there is none). The modified-flag and PIN checks are the caller's.
// True once the receiver accepted the request.
bool requestStream(const std::string& address, int channelPosition, Prompter& prompter,
                   Reachability& reachability, const LinkOptions& options = {});

} // namespace tt
