#pragma once

#include "channeldb/channel_images.h"
#include "sim_exchange.h"
#include "sim_protocol.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tt::sim {

struct SimState;

// The commands of one connection, answered against the simulator's state. Channel files
// sent on it are held here until "SIG_UPDATE_CHANNEL" takes them into use.
class Connection
{
public:
    explicit Connection(SimState& state) : m_state(state) {}

    // Answers one command; false when the connection is to be closed.
    bool handle(const std::string& command, Exchange& ex);

private:
    void channelFileSize(const FileCommands& file, Exchange& ex);
    void channelFileBytes(const FileCommands& file, Exchange& ex);
    void setChannelFile(const FileCommands& file, std::string_view argument, Exchange& ex);
    void updateChannel(Exchange& ex);
    void stream(std::string_view argument, Exchange& ex);
    void diskInfo(Exchange& ex);
    void mount(const std::string& device, Exchange& ex);
    void unmount(Exchange& ex);
    void listing(std::string_view path, Exchange& ex);
    void shellCommand(std::string_view line, Exchange& ex);
    void fileInfo(std::string_view path, Exchange& ex);
    void getFile(std::string_view path, Exchange& ex);
    void setFile(std::string_view arguments, Exchange& ex);

    SimState& m_state;
    std::array<std::optional<Image>, 3> m_pending;
};

} // namespace tt::sim
