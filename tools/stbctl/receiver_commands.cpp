#include "command.h"
#include "private_folder.h"

#include "base/file_io.h"
#include "base/message_table.h"
#include "channeldb/backup_file.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "link/channel_download.h"
#include "link/channel_upload.h"
#include "link/icmp_reachability.h"
#include "link/live_stream.h"
#include "platform/system_player_launcher.h"
#include "terminal_prompter.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tt::stbctl {
namespace {

constexpr const char* kPingUsage = "ping ADDR";
constexpr const char* kDownloadUsage = "download ADDR FILE.ech";
constexpr const char* kUploadUsage = "upload ADDR FILE.ech";
constexpr const char* kStreamUsage = "stream ADDR POSITION";

std::string summary(const ChannelImages& images)
{
    const auto channels = channelTable(images.chdata);
    int radio = 0;
    for (int i = 0; i < channels.count(); ++i)
        radio += channels[i].isRadio() ? 1 : 0;
    return std::to_string(satelliteTable(images.chdata).count()) + " satellites, " +
           std::to_string(transponderTable(images.chdata).count()) + " transponders, " +
           std::to_string(channels.count() - radio) + " TV channels, " + std::to_string(radio) +
           " radio channels, PIN " + receiverPin(images.menudata);
}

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

int download(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageError(kDownloadUsage);
    TerminalPrompter prompter;
    PrivateFolder folder;
    if (!folder.ready(prompter))
        return 1;
    IcmpReachability reachability;
    const auto result = downloadChannels(args[0], folder.path(), reachability);
    if (result.failure)
        prompter.message(*result.failure);
    if (result.outcome != DownloadOutcome::Succeeded)
        return 1;
    const auto backup = buildBackup(result.images);
    if (const auto error = writeFileAtomically(args[1], backup.data(), backup.size())) {
        prompter.message(*error);
        return 1;
    }
    std::printf("%s\n", summary(result.images).c_str());
    return 0;
}

int upload(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageError(kUploadUsage);
    TerminalPrompter prompter;
    const auto images = importBackup(args[1]);
    if (!images) {
        prompter.message(images.failure());
        return 1;
    }
    PrivateFolder folder;
    if (!folder.ready(prompter))
        return 1;
    IcmpReachability reachability;
    const auto result = uploadChannels(*images, args[0], folder.path(), reachability);
    if (result.failure) {
        prompter.message(*result.failure);
        return 1;
    }
    prompter.information(Msg::UpdateStb);
    return 0;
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
    SystemPlayerLauncher player;
    const auto result = requestStream(args[0], position, reachability, player);
    if (result.failure) {
        prompter.message(*result.failure);
        return 1;
    }
    return 0;
}

constexpr Command kCommands[] = {
    {"ping", kPingUsage, ping},
    {"download", kDownloadUsage, download},
    {"upload", kUploadUsage, upload},
    {"stream", kStreamUsage, stream},
};

} // namespace

std::span<const Command> receiverCommands()
{
    return kCommands;
}

} // namespace tt::stbctl
