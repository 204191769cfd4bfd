#pragma once

#include "base/player_launcher.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// The media player program: the path in TORIN_TWIN_PLAYER when that is set and not empty,
// otherwise the first executable `vlc` on PATH (on Windows: vlc.exe in the folder VLC's
// installer recorded, HKEY_LOCAL_MACHINE\SOFTWARE\VideoLAN\VLC, value InstallDir); nullopt
// when there is none.
std::optional<std::string> findPlayer();
// True when TORIN_TWIN_PLAYER names the player.
bool playerChosen();

// Starts the program with the arguments in a session of its own and does not wait for it;
// nothing is left to reap. False only when the process could not be created.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

// The same with the program's standard input the other end of the returned descriptor (a
// socket on POSIX, a pipe on Windows); -1 when the process could not be created.
int startWithInput(const std::string& program, const std::vector<std::string>& arguments);

// Writes every byte to such a descriptor; false once the player stopped reading (no signal
// is raised for it).
bool writePlayerInput(int input, const char* data, std::size_t size);
// Closes it: the player sees the end of its input.
void closePlayerInput(int input);

// The launcher the program uses: the two functions above.
class SystemPlayerLauncher : public PlayerLauncher
{
public:
    std::optional<std::string> findPlayer() override { return tt::findPlayer(); }
    bool playerChosen() override { return tt::playerChosen(); }
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override
    {
        return tt::startDetached(program, arguments);
    }
    int startWithInput(const std::string& program,
                       const std::vector<std::string>& arguments) override
    {
        return tt::startWithInput(program, arguments);
    }
};

} // namespace tt
