/*
 * Implements the tool's receiver commands and hands them out as a table through receiverCommands.
 * Each handler gets the arguments after the command name, checks them against its usage text and
 * returns the process status: 0 for success, 1 for failure, kNotVerifiedStatus for an upload that
 * could not be checked, and whatever usageError gives for bad arguments. Download and upload work
 * inside a PrivateFolder that is removed when the handler returns. They report problems through a
 * TerminalPrompter on standard error and record receiver states in the user's history unless
 * --no-history is given, while results meant for scripts go to standard output.
 */
#include "command.h"
#include "private_folder.h"

#include "app/receiver_history.h"
#include "app/stb_commands.h"
#include "app/update_check.h"
#include "base/file_io.h"
#include "base/message_table.h"
#include "channeldb/backup_file.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "link/channel_download.h"
#include "link/channel_upload.h"
#include "link/icmp_reachability.h"
#include "link/live_stream.h"
#include "platform/history_folder.h"
#include "platform/system_player_launcher.h"
#include "platform/user_settings.h"
#include "terminal_prompter.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>

namespace tt::stbctl {
namespace {

constexpr const char* kPingUsage = "ping ADDR";
constexpr const char* kDownloadUsage = "download ADDR FILE.ech [--no-history]";
constexpr const char* kUploadUsage = "upload ADDR FILE.ech [--verify] [--no-history]";
constexpr const char* kHistoryUsage = "history [--receiver ADDR]";

// upload --verify: the receiver could not be asked after the update.
constexpr int kNotVerifiedStatus = 3;

// The arguments without the flags named; false when another one starting with "--" is
// there.
bool takeFlags(const std::vector<std::string>& args, std::initializer_list<const char*> known,
               std::vector<std::string>& plain, std::vector<std::string>& flags)
{
    // Any argument starting with "--" must be one of known. For example, {"A", "--verify", "B"}
    // with known {"--verify"} gives plain {"A", "B"} and flags {"--verify"}. "--force" stops at
    // once and returns false, with plain and flags partly filled, and callers turn that into a
    // usage error.
    for (const auto& arg : args) {
        if (!arg.starts_with("--")) {
            plain.push_back(arg);
            continue;
        }
        if (std::find(known.begin(), known.end(), arg) == known.end())
            return false;
        flags.push_back(arg);
    }
    return true;
}

bool has(const std::vector<std::string>& flags, const char* flag)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// The program's own history, with the limits the window uses; none with --no-history.
std::optional<ReceiverHistory> userHistory(bool wanted)
{
    // Without history, pointer later yields nullptr, and that is what keepHistory receives.
    if (!wanted)
        return std::nullopt;
    const auto settings = openUserSettings();
    return ReceiverHistory(historyFolder(), readHistoryLimits(*settings));
}

const ReceiverHistory* pointer(const std::optional<ReceiverHistory>& history)
{
    // The address points into the optional, so it is only usable while that optional lives.
    return history ? &*history : nullptr;
}
constexpr const char* kStreamUsage = "stream ADDR POSITION";

std::string summary(const ChannelImages& images)
{
    const auto channels = channelTable(images.chdata);
    // TV channels are the total minus the radio ones: 120 channels with 20 radio gives "100 TV
    // channels, 20 radio channels".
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
    // Exactly one address is allowed. The status is 0 when it answers and 1 after the
    // connection-failed message.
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
    std::vector<std::string> plain, flags;
    if (!takeFlags(args, {"--no-history"}, plain, flags) || plain.size() != 2)
        return usageError(kDownloadUsage);
    TerminalPrompter prompter;
    PrivateFolder folder;
    if (!folder.ready(prompter))
        return 1;
    IcmpReachability reachability;
    const auto result = downloadChannels(plain[0], folder.path(), reachability);
    // Any failure text is shown, but the status depends on the outcome alone, so a message can go
    // with a successful download.
    if (result.failure)
        prompter.message(*result.failure);
    if (result.outcome != DownloadOutcome::Succeeded)
        return 1;
    const auto backup = buildBackup(result.images);
    // A write error ends the command before the summary is printed and before history is kept.
    if (const auto error = writeFileAtomically(plain[1], backup.data(), backup.size())) {
        prompter.message(*error);
        return 1;
    }
    std::printf("%s\n", summary(result.images).c_str());
    // Flushed so the summary is complete on standard output before history keeping, which may
    // report through the prompter.
    std::fflush(stdout);
    const auto history = userHistory(!has(flags, "--no-history"));
    keepHistory(pointer(history), plain[0], HistoryKind::Downloaded, result.images, prompter);
    return 0;
}

int upload(const std::vector<std::string>& args)
{
    std::vector<std::string> plain, flags;
    if (!takeFlags(args, {"--verify", "--no-history"}, plain, flags) || plain.size() != 2)
        return usageError(kUploadUsage);
    TerminalPrompter prompter;
    // The backup file is read before any folder is made or the receiver is contacted, so an
    // unreadable file fails without a transfer.
    const auto images = importBackup(plain[1]);
    if (!images) {
        prompter.message(images.failure());
        return 1;
    }
    PrivateFolder folder;
    if (!folder.ready(prompter))
        return 1;
    IcmpReachability reachability;
    const auto result = uploadChannels(*images, plain[0], folder.path(), reachability);
    if (result.failure) {
        prompter.message(*result.failure);
        return 1;
    }
    // The states are kept as soon as they are known, before anything is shown, named by
    // the time of the update.
    const auto updatedAt = std::chrono::system_clock::now();
    // The history is opened only once the upload has succeeded.
    const auto history = userHistory(!has(flags, "--no-history"));
    if (!has(flags, "--verify")) {
        // Without --verify, the sent state is recorded and the update is reported as done, with
        // status 0.
        keepHistory(pointer(history), plain[0], HistoryKind::Sent, *images, prompter, updatedAt);
        prompter.information(Msg::UpdateStb);
        return 0;
    }
    // The sent state is recorded whatever the check finds, after the check but stamped with the
    // update time.
    const auto check = checkUpdate(*images, plain[0], folder.path(), reachability);
    keepHistory(pointer(history), plain[0], HistoryKind::Sent, *images, prompter, updatedAt);
    switch (check.state) {
    case UpdateCheck::Differs:
        // What the receiver actually holds is also kept as a download, with the same time stamp as
        // the sent state, and the status is 1.
        keepHistory(pointer(history), plain[0], HistoryKind::Downloaded, check.received, prompter,
                    updatedAt);
        prompter.message(receiverDiffers(*images, check));
        return 1;
    case UpdateCheck::Verified:
        prompter.information(Msg::UpdateStb);
        prompter.information(kReceiverVerifiedText);
        return 0;
    // Neither state is an error of the update itself: both fall through to report the update as
    // done but unverified, with status 3.
    case UpdateCheck::NotChecked:
    case UpdateCheck::CouldNotVerify:
        break;
    }
    prompter.information(Msg::UpdateStb);
    prompter.message(kCouldNotVerifyText);
    return kNotVerifiedStatus;
}

// PATH<TAB>WHEN<TAB>WHAT<TAB>CHANNELS, newest first; a damaged entry has WHAT "damaged" and
// 0 channels, and its reason goes to stderr.
int history(const std::vector<std::string>& args)
{
    std::optional<std::string> receiver;
    // Only an empty argument list or exactly "--receiver ADDR" is accepted; "--receiver" alone is
    // a usage error.
    if (args.size() == 2 && args[0] == "--receiver")
        receiver = args[1];
    else if (!args.empty())
        return usageError(kHistoryUsage);
    const auto settings = openUserSettings();
    // Opened regardless of flags, with the same limits as userHistory.
    const ReceiverHistory history(historyFolder(), readHistoryLimits(*settings));
    const auto entries = receiver ? history.list(*receiver) : history.listAll();
    for (const auto& entry : entries) {
        if (!entry.damage.empty()) {
            std::printf("%s\t%s\t%s\t0\n", entry.path.c_str(), entry.when.c_str(),
                        kHistoryDamagedText);
            std::fprintf(stderr, "%s: damaged: %s (%llu bytes)\n", entry.path.c_str(),
                         entry.damage.c_str(), static_cast<unsigned long long>(entry.bytes));
            continue;
        }
        std::printf("%s\t%s\t%s\t%d\n", entry.path.c_str(), entry.when.c_str(),
                    historyKindName(entry.kind), entry.channels);
    }
    // The status is 1 when standard output cannot be flushed, so a script does not take a cut-off
    // list as complete.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int stream(const std::vector<std::string>& args)
{
    int position = -1;
    if (args.size() == 2) {
        const auto& text = args[1];
        // POSITION must be a whole non-negative decimal number. "12x", "-1", an out-of-range value
        // or a wrong argument count all leave -1 and give a usage error.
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

// Each entry holds a name, its usage text and its handler. receiverCommands returns a span over
// this static array.
constexpr Command kCommands[] = {
    {"ping", kPingUsage, ping},       {"download", kDownloadUsage, download},
    {"upload", kUploadUsage, upload}, {"history", kHistoryUsage, history},
    {"stream", kStreamUsage, stream},
};

} // namespace

std::span<const Command> receiverCommands()
{
    return kCommands;
}

} // namespace tt::stbctl
