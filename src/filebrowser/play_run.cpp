/*
 * Streams one receiver file into a media player's standard input without copying it to disk first.
 * The run checks that the path fits a '|'-separated command, finds a player, opens and mounts the
 * connection and asks for the file's size. It then starts the player reading from "-", asks for
 * the file's bytes and writes each received chunk to the player. This goes on until the announced
 * size is reached, a stop is set, the player stops reading or the link fails. PlayerInput closes
 * the player's input on every return after the player has started.
 */
#include "filebrowser/play_run.h"

#include "base/conversions.h"
#include "base/player_launcher.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/receiver_paths.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"
#include "platform/system_player_launcher.h"

#include <algorithm>
#include <vector>

namespace tt {

namespace {

// Closes the player's input on every path.
struct PlayerInput
{
    // -1 means no input was opened, so the destructor has nothing to close.
    int fd = -1;
    ~PlayerInput()
    {
        if (fd >= 0)
            closePlayerInput(fd);
    }
};

} // namespace

PlayReport playFromReceiver(const PlayRequest& request, PlayerLauncher& launcher,
                            Reachability& reachability, const LinkOptions& options,
                            const std::atomic<bool>* stop)
{
    PlayReport report;
    const auto started = std::chrono::steady_clock::now();
    const std::string path = receiverChildPath(request.receiverDir, request.name);
    // Checked before any connection is opened, so a refused name costs no network exchange.
    if (!isCommandSafe(path)) {
        report.failure = Failure(Msg::NameNotSupported, nameNotSupportedText(request.name));
        return report;
    }
    const auto player = launcher.findPlayer();
    if (!player) {
        report.failure = Failure(Msg::InstallVlc);
        return report;
    }

    ReceiverConnection connection(options);
    // A stop ends a receive that waits for a slow receiver too.
    if (stop)
        connection.setInterruption([stop] { return stop->load(); });
    if (auto error =
            openAndMount(connection, request.address, request.mountArgument, reachability)) {
        report.failure = error;
        return report;
    }
    if (auto error = connection.command(std::string(token::kGetFileInfo) + "|" + path)) {
        report.failure = error;
        return report;
    }
    const auto info = connection.receive();
    if (info.result <= 0) {
        // A receive result of 0 counts as a data error, a negative one as a receive error.
        report.failure = Failure(info.result == 0 ? Msg::DataError : Msg::RecvError);
        return report;
    }
    // The reply begins with the size in decimal; 0 or less means the receiver does not know the
    // file.
    report.size = leadingDecimal64(info.text);
    if (report.size <= 0) {
        // A listed name with '?' may stand for a control byte, so the message explains that
        // instead of only saying the file is missing.
        report.failure = mayHideControlBytes(request.name)
                             ? Failure(Msg::NameNotSupported, unnamableText(request.name))
                             : Failure::withDetail(Msg::FileNotExist, path);
        return report;
    }

    // Constructed here so every later return, including the failures below, closes the player's
    // input.
    PlayerInput input{launcher.startWithInput(*player, {"-"})};
    if (input.fd < 0) {
        report.failure = playerStartFailure(launcher, *player);
        return report;
    }
    if (auto error = connection.command(std::string(token::kGetFileStart) + "|" + path)) {
        report.failure = error;
        return report;
    }
    std::vector<char> buffer(std::max(options.rawReadBuffer, kReceiveChunk));
    while (report.delivered < report.size) {
        if (stop && stop->load())
            break;
        // As the copy does: the read that can reach the end asks for 1023 bytes, so bytes
        // beyond the announced size show up as they would there.
        const std::int64_t remaining = report.size - report.delivered;
        // While more than kReceiveChunk bytes remain, the ask is at most remaining - 1. At least
        // one byte is therefore always left for a last read that asks for the full kReceiveChunk.
        std::size_t ask = kReceiveChunk;
        if (remaining > static_cast<std::int64_t>(kReceiveChunk))
            ask = static_cast<std::size_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), remaining - 1));
        const long long got = connection.receiveBytes(buffer.data(), ask);
        if (got <= 0) {
            report.failure = Failure(got == 0 ? Msg::ServerDisconnected : Msg::RecvError);
            break;
        }
        // A failed write means the player closed its input; the run ends with playerClosed set and
        // no failure.
        if (!writePlayerInput(input.fd, buffer.data(), static_cast<std::size_t>(got))) {
            report.playerClosed = true;
            break;
        }
        // Measured once, when the player accepts the first chunk.
        if (report.delivered == 0)
            report.firstBytesAfter = std::chrono::steady_clock::now() - started;
        report.delivered += got;
    }
    // Reached on every exit from the loop: the full size delivered, a stop, a player close or a
    // receive failure.
    connection.close();
    return report;
}

} // namespace tt
