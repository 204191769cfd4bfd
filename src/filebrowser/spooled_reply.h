#pragma once

#include "filebrowser/spooled_lines.h"
#include "link/receiver_connection.h"

#include <string>
#include <string_view>

namespace tt {

// The tokens that close a text reply and the message its error token gives.
struct StreamTokens
{
    const char* end;
    const char* error;
    Msg errorMessage;
};

// The text reply to a command just sent: spooled into a file of its own in folder (named
// after stem, removed afterwards) and read back line by line into the reader. Whether the
// reader met its end line is the caller's to check.
template <class Reader>
LinkError receiveSpooledReply(ReceiverConnection& connection, const std::string& folder,
                              const char* stem, const StreamTokens& tokens, Reader& reader)
{
    const SpoolFile spool(folder, stem);
    if (!spool.created())
        return Msg::FileWriteError;
    if (auto error = connection.receiveTextStream(spool.path(), tokens.end, tokens.error,
                                                  tokens.errorMessage))
        return error;
    forEachSpooledLine(spool.path(), [&](std::string_view line) { return reader.addLine(line); });
    return std::nullopt;
}

} // namespace tt
