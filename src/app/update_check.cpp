/*
 * Checks an upload by downloading the receiver's database again and comparing its three images
 * with what was sent. checkUpdate reports Verified, Differs (with a count-only diff) or
 * CouldNotVerify. receiverDiffers turns a Differs result into a Failure whose detail lists the
 * diff counts and, for each image that differs, its number of differing bytes.
 */
#include "app/update_check.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "base/message_format.h"
#include "link/channel_download.h"

#include <filesystem>
#include <system_error>

namespace tt {

namespace {

std::size_t differentBytes(const Image& a, const Image& b)
{
    // The length difference counts as differing bytes. Example: 100 and 98 bytes with 3 mismatches
    // in the first 98 gives 2 + 3 = 5.
    std::size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    const std::size_t shorter = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shorter; ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

} // namespace

UpdateCheckResult checkUpdate(const ChannelImages& sent, const std::string& address,
                              const std::string& workingFolder, Reachability& reachability,
                              const LinkOptions& options)
{
    UpdateCheckResult result;
    // Starts as CouldNotVerify, so every early return reports that and not an error.
    result.state = UpdateCheck::CouldNotVerify;
    auto download = downloadChannels(address, workingFolder, reachability, options);
    // A list that did not parse still came with its three images, which is what counts.
    if (download.outcome != DownloadOutcome::Succeeded &&
        download.outcome != DownloadOutcome::ParseFailed)
        return result;
    result.received = std::move(download.images);
    // Whole-struct equality of all three images. Any difference leads to the diff below.
    if (result.received == sent) {
        result.state = UpdateCheck::Verified;
        return result;
    }
    result.state = UpdateCheck::Differs;
    result.changes = diffDatabases(sent, result.received, NameCharset::Iso8859_1, false);
    return result;
}

Failure receiverDiffers(const ChannelImages& sent, const UpdateCheckResult& check)
{
    std::string detail;
    for (const auto& line : diffCountLines(check.changes))
        detail += line + "\n";
    const struct
    {
        const char* name;
        const Image& sent;
        const Image& received;
    } files[] = {{kChdataFile, sent.chdata, check.received.chdata},
                 {kChidxFile, sent.chidx, check.received.chidx},
                 {kMenudataFile, sent.menudata, check.received.menudata}};
    std::string bytes;
    for (const auto& file : files) {
        const auto n = differentBytes(file.sent, file.received);
        if (n == 0)
            continue;
        // Each byte line starts with a newline. Because the count lines already end in one, a
        // blank line separates them from the first byte line.
        bytes += '\n';
        // Exactly one differing byte uses the singular message.
        bytes += n == 1
                     ? fillFormat(kOneByteDiffersFormat, {file.name})
                     : fillFormat(kBytesDifferFormat,
                                  {file.name, std::to_string(static_cast<unsigned long long>(n))});
    }
    if (!bytes.empty())
        detail += bytes;
    else if (!detail.empty())
        detail.pop_back();
    return Failure::withDetail(Msg::ReceiverDiffers, detail);
}

} // namespace tt
