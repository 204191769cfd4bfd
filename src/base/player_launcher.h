#pragma once

#include "base/failure.h"

#include <optional>
#include <string>
#include <vector>

namespace tt {

// Finds and starts the media player; the real one looks on the system, tests record.
class PlayerLauncher
{
public:
    virtual ~PlayerLauncher() = default;
    // The player program, or nullopt when none is installed.
    virtual std::optional<std::string> findPlayer() = 0;
    // True when findPlayer() gives the program the user named, not the default player.
    virtual bool playerChosen() = 0;
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool startDetached(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
    // Starts the program without waiting for it, its standard input fed from the returned
    // descriptor (written with the platform's writePlayerInput(), so a player that closes its
    // input makes a write fail without a signal); -1 when it could not be started. The caller
    // closes the descriptor.
    virtual int startWithInput(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
};

// A player that could not be started: "Install VLC!" for the default player, "Player not
// started!" with the program the user named otherwise.
inline Failure playerStartFailure(PlayerLauncher& launcher, const std::string& program)
{
    if (!launcher.playerChosen())
        return Failure(Msg::InstallVlc);
    return Failure::withDetail(Msg::PlayerNotStarted, program);
}

} // namespace tt
