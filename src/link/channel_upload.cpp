/*
 * Uploads the three channel images. Each image is written to a file in a pass-through folder,
 * announced with its size, acknowledged, sent raw and acknowledged again; then the update command
 * is sent and acknowledged. Transfer failures and the update failure are kept in separate
 * variables. That lets the result say the address should be remembered once every file was
 * accepted, even when the update is refused.
 */
#include "link/channel_upload.h"

#include "base/working_folder.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

namespace tt {
namespace {

struct UploadedFile
{
    const char* name;
    const char* announce;
    std::size_t size;
    const Image ChannelImages::*image;
};

constexpr UploadedFile kFiles[] = {
    {kChdataFile, token::kSetChdata, kChdataSize, &ChannelImages::chdata},
    {kChidxFile, token::kSetChindex, kChidxSize, &ChannelImages::chidx},
    {kMenudataFile, token::kSetMenudata, kMenudataSize, &ChannelImages::menudata},
};

// Both acknowledgements report the same messages when the reply is missing or fails. They differ
// only for a wrong token: "send" for a file, "update" for the final command.
constexpr ReplyErrors kFileAck{Msg::DataError, Msg::DataError, Msg::SendError};
constexpr ReplyErrors kUpdateAck{Msg::DataError, Msg::DataError, Msg::UpdateError};

LinkError sendFiles(ReceiverConnection& link, const ChannelImages& images,
                    const std::string& folder)
{
    for (const auto& file : kFiles) {
        const auto path = joinPath(folder, file.name);
        // The image is written to disk first because sendRawFromFile sends from a file.
        if (!writeImage(path, images.*file.image))
            return Msg::FileWriteError;
        // The announced size comes from this table, not from the image that was just written.
        if (auto error =
                link.command(commandWith(file.announce, static_cast<long long>(file.size))))
            return error;
        // Each file is acknowledged twice with the same token: once after the announcement, once
        // after the raw bytes.
        if (auto error = link.expectToken(token::kUpdateOk, kFileAck))
            return error;
        if (auto error = link.sendRawFromFile(path))
            return error;
        if (auto error = link.expectToken(token::kUpdateOk, kFileAck))
            return error;
    }
    return std::nullopt;
}

} // namespace

UploadResult uploadChannels(const ChannelImages& images, const std::string& address,
                            const std::string& workingFolder, Reachability& reachability,
                            const LinkOptions& options)
{
    UploadResult result;
    LinkError error;
    // This stays empty unless every file went through, so a refused update cannot be mistaken for
    // a transfer failure.
    LinkError updateError;
    {
        ReceiverConnection link(options);
        error = link.openWithHandshake(address, reachability);
        if (!error) {
            const PassThroughFolder folder(workingFolder);
            error = folder.made() ? sendFiles(link, images, folder.path())
                                  : LinkError(Msg::FileWriteError);
        }
        if (!error) {
            updateError = link.command(token::kUpdateChannel);
            if (!updateError)
                updateError = link.expectToken(token::kUpdateOk, kUpdateAck);
        }
    }
    if (error) {
        result.failure = std::move(error);
        return result;
    }
    // Reached only when the connection, the handshake and all three files succeeded.
    result.rememberAddress = true;
    if (updateError) {
        result.failure = std::move(updateError);
        return result;
    }
    result.succeeded = true;
    return result;
}

} // namespace tt
