#include "command.h"

#include "app/message_table.h"
#include "app/terminal_prompter.h"
#include "link/live_stream.h"
#include "link/reachability.h"

#include <charconv>
#include <cstdio>

namespace tt::stbctl {
namespace {

int usageError(const char* usage)
{
    std::fprintf(stderr, "usage: stbctl %s\n", usage);
    return 1;
}

constexpr const char* kPingUsage = "ping ADDR";
constexpr const char* kStreamUsage = "stream ADDR POSITION";

int ping(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usageError(kPingUsage);
    IcmpReachability reachability;
    if (reachability.isReachable(args[0]))
        return 0;
    TerminalPrompter prompter;
    prompter.message(Msg::ConnectionFailed);
    return 1;
}

int stream(const std::vector<std::string>& args)
{
    int position = -1;
    if (args.size() == 2) {
        const auto& text = args[1];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), position);
        if (ec != std::errc() || end != text.data() + text.size())
            position = -1;
    }
    if (position < 0)
        return usageError(kStreamUsage);
    TerminalPrompter prompter;
    IcmpReachability reachability;
    const bool accepted = requestStream(args[0], position, prompter, reachability);
    return accepted && prompter.messageCount() == 0 ? 0 : 1;
}

constexpr Command kCommands[] = {
    {"ping", kPingUsage, ping},
    {"stream", kStreamUsage, stream},
};

} // namespace

std::span<const Command> receiverCommands()
{
    return kCommands;
}

} // namespace tt::stbctl
