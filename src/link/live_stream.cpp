/*
 * Asks the receiver, over a handshaken connection, to stream one channel, then starts the external
 * player on the multicast address. The connection is closed at the end of its block, before the
 * player is looked for. An accepted request can still carry a failure for a missing player or one
 * that could not start.
 */
#include "link/live_stream.h"

#include "base/player_launcher.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

namespace tt {

std::vector<std::string> playerArguments()
{
    return {"--verbose",      "2",
            "-vvv",           "udp://@224.0.0.1",
            "--width=400",    "--height=300",
            "--one-instance", "--no-video-deco"};
}

StreamResult requestStream(const std::string& address, int channelPosition,
                           Reachability& reachability, PlayerLauncher& player,
                           const LinkOptions& options)
{
    StreamResult result;
    LinkError error;
    {
        ReceiverConnection link(options);
        error = link.openWithHandshake(address, reachability);
        // The position follows "|" in decimal; for example, position 12 gives "SIG_STR_START|12".
        if (!error)
            error = link.command(commandWith(token::kStrStart, channelPosition));
        if (!error)
            error = link.expectToken(token::kStrSuccess,
                                     {Msg::ServerDisconnected, Msg::RecvError, Msg::Error});
    }
    if (error) {
        result.failure = std::move(error);
        return result;
    }
    result.accepted = true;
    const auto program = player.findPlayer();
    if (!program) {
        result.failure = Msg::InstallVlc;
        return result;
    }
    // Nothing waits for the player, but one that could not be started is said.
    if (!player.startDetached(*program, playerArguments()))
        result.failure = playerStartFailure(player, *program);
    return result;
}

} // namespace tt
