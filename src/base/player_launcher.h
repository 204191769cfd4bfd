#pragma once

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

} // namespace tt
