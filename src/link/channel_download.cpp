/*
 * Downloads the receiver's channel database in two phases. While the connection is open,
 * fetchFiles asks for each file's size, fetches exactly that many raw bytes into a pass-through
 * folder, then takes ChannelData.dat as a text stream. After the connection is closed,
 * downloadChannels reads the images back from that folder, derives the PIN and parses the lists.
 * The outcome records how far it got.
 */
#include "link/channel_download.h"

#include "base/working_folder.h"
#include "channeldb/menu_data.h"
#include "link/channel_data_parser.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

#include <optional>

namespace tt {
namespace {

// One entry per sized file: its name in the folder, its size and fetch requests, and the
// ChannelImages member its bytes are read back into.
struct DownloadedFile
{
    const char* name;
    const char* sizeRequest;
    const char* fetchRequest;
    Image ChannelImages::*image;
};

constexpr DownloadedFile kFiles[] = {
    {kChdataFile, token::kInfoChdata, token::kGetChdata, &ChannelImages::chdata},
    {kChidxFile, token::kInfoChindex, token::kGetChindex, &ChannelImages::chidx},
    {kMenudataFile, token::kInfoMenudata, token::kGetMenudata, &ChannelImages::menudata},
};

LinkError fetchFiles(ReceiverConnection& link, const std::string& folder)
{
    for (const auto& file : kFiles) {
        if (auto error = link.command(file.sizeRequest))
            return error;
        const auto size = link.receiveNumber();
        if (!size)
            return Msg::DataError;
        // A size of zero or below means the receiver has none: the remaining files are not asked
        // for and ChannelData.dat is not requested.
        if (*size <= 0)
            return Msg::ChannelDataDoNotExist;
        if (auto error = link.command(file.fetchRequest))
            return error;
        if (auto error = link.receiveRawToFile(joinPath(folder, file.name), *size))
            return error;
    }
    if (auto error = link.command(token::kChnStart))
        return error;
    // ChannelData.dat has no announced size, so it is taken until the end token appears.
    return link.receiveTextStream(joinPath(folder, kChannelDataFile), token::kChnEnd);
}

} // namespace

DownloadResult downloadChannels(const std::string& address, const std::string& workingFolder,
                                Reachability& reachability, const LinkOptions& options)
{
    DownloadResult result;
    result.address = address;
    LinkError error;
    // Declared outside the connection's block so the written files can still be read after the
    // connection closes. It is emplaced only after a successful handshake, so the dereferences
    // below rely on error being empty.
    std::optional<PassThroughFolder> folder;
    {
        ReceiverConnection link(options);
        error = link.openWithHandshake(address, reachability);
        if (!error) {
            folder.emplace(workingFolder);
            error =
                folder->made() ? fetchFiles(link, folder->path()) : LinkError(Msg::FileWriteError);
        }
    }
    if (error) {
        result.failure = std::move(error);
        return result;
    }

    // The transfers are complete from here on, so every return below reports at least
    // FileReadFailed.
    result.outcome = DownloadOutcome::FileReadFailed;
    for (const auto& file : kFiles) {
        if (!readImage(joinPath(folder->path(), file.name), result.images.*file.image)) {
            result.failure = Msg::FileReadError;
            return result;
        }
    }
    // The PIN is taken before the lists are parsed, so a ParseFailed result still carries it.
    result.pin = receiverPin(result.images.menudata);
    ChannelDataLists lists;
    if (!readChannelDataFile(joinPath(folder->path(), kChannelDataFile), lists)) {
        result.failure = Msg::FileReadError;
        return result;
    }

    // On this path the lists are not moved into the result, which leaves its lists empty.
    if (!lists.complete) {
        result.outcome = DownloadOutcome::ParseFailed;
        result.failure = Msg::DataError;
        return result;
    }
    result.satellites = std::move(lists.satellites);
    result.casSystems = std::move(lists.casSystems);
    result.outcome = DownloadOutcome::Succeeded;
    return result;
}

} // namespace tt
