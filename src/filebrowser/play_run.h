#pragma once

#include "base/failure.h"
#include "link/link_options.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace tt {

class PlayerLauncher;
class Reachability;

// A receiver file to play without copying it first.
struct PlayRequest
{
    std::string address;
    std::string mountArgument; // sent again with the run's own mount command
    std::string receiverDir;   // "/" or "/a/b"
    std::string name;
};

struct PlayReport
{
    std::int64_t size = 0;      // as the receiver announced it
    std::int64_t delivered = 0; // bytes the player took
    bool playerClosed = false;  // the player stopped reading before the end
    // From the call to the first bytes handed to the player.
    std::chrono::steady_clock::duration firstBytesAfter{};
    MaybeFailure failure; // what went wrong, to show; none when it ended well
};

// Starts the player as `PLAYER -` with its standard input fed by this run, then fetches
// the file with "SIG_GET_FILE_START" as a copy to the PC does and writes the bytes to the
// player as they arrive. A player that closes its input ends the run quietly, the
// connection closed; so does `stop` once set. No player: "Install VLC!"; a player that
// cannot be started: the same for the default one, else "Player not started!" and its path.
PlayReport playFromReceiver(const PlayRequest& request, PlayerLauncher& launcher,
                            Reachability& reachability, const LinkOptions& options = {},
                            const std::atomic<bool>* stop = nullptr);

} // namespace tt
