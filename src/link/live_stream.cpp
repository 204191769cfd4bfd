#include "link/live_stream.h"

#include "base/prompter.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"
#include "platform/system_player_launcher.h"

namespace tt {

std::vector<std::string> playerArguments()
{
    return {"--verbose",      "2",
            "-vvv",           "udp://@224.0.0.1",
            "--width=400",    "--height=300",
            "--one-instance", "--no-video-deco"};
}

bool requestStream(const std::string& address, int channelPosition, Prompter& prompter,
                   Reachability& reachability, const LinkOptions& options)
{
    LinkError error;
    {
        ReceiverConnection link(options);
        error = link.openWithHandshake(address, reachability);
        if (!error)
            error = link.command(commandWith(token::kStrStart, channelPosition));
        if (!error)
            error = link.expectToken(token::kStrSuccess,
                                     {Msg::ServerDisconnected, Msg::RecvError, Msg::Error});
    }
    if (error) {
        prompter.message(*error);
        return false;
    }
    const auto player = findPlayer();
    if (!player) {
        prompter.message(Msg::InstallVlc);
        return true;
    }
    // Whether the player started is not looked at, and nothing waits for it.
    startDetached(*player, playerArguments());
    return true;
}

} // namespace tt
