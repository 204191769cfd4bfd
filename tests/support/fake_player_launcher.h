#pragma once

#include "base/player_launcher.h"
#include "platform/system_player_launcher.h"

#include <optional>
#include <string>
#include <vector>

namespace tt::test {

// Finds the program it was given (none: no player installed) and records every start.
class FakePlayerLauncher : public PlayerLauncher
{
public:
    struct Start
    {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Start&) const = default;
    };

    explicit FakePlayerLauncher(std::optional<std::string> program = std::string("/usr/bin/vlc"))
        : program(std::move(program))
    {
    }
    std::optional<std::string> findPlayer() override { return program; }
    bool playerChosen() override { return chosen; }
    bool startDetached(const std::string& started,
                       const std::vector<std::string>& arguments) override
    {
        starts.push_back({started, arguments});
        return !refuseStart;
    }
    // Fed players are started for real (a stand-in script in tests), or refused with -1
    // when refuseInput is set.
    int startWithInput(const std::string& started,
                       const std::vector<std::string>& arguments) override
    {
        starts.push_back({started, arguments});
        return refuseInput ? -1 : tt::startWithInput(started, arguments);
    }
    bool refuseInput = false;
    // Detached starts fail, as for a program that does not exist.
    bool refuseStart = false;
    // The program is the user's choice rather than the default player.
    bool chosen = false;

    std::optional<std::string> program;
    std::vector<Start> starts;
};

} // namespace tt::test
