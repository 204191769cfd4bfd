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
};

} // namespace tt
