#include "link/receiver_connection.h"

#include "base/conversions.h"
#include "base/file_io.h"
#include "base/reachability.h"
#include "link/protocol_tokens.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace tt {
namespace {

bool isStrictPrefix(std::string_view bytes, std::string_view token)
{
    return bytes.size() < token.size() && token.substr(0, bytes.size()) == bytes;
}

} // namespace

ReceiverConnection::ReceiverConnection(LinkOptions options) : m_options(options) {}

LinkError ReceiverConnection::open(const std::string& address, Reachability& reachability)
{
    m_socket.close();
    // A Connect field with a blank part gives a text that is no address: nothing is sent
    // for it. The empty text still goes the described way (this computer, no listener).
    if (!address.empty() && !isDottedAddress(address))
        return Msg::ConnectionFailed;
    if (!reachability.isReachable(address))
        return Msg::ConnectionFailed;
    m_socket.connect(address, kReceiverPort, m_options.connectLimit, m_options.receiveLimit);
    return std::nullopt;
}

LinkError ReceiverConnection::openWithHandshake(const std::string& address,
                                                Reachability& reachability)
{
    if (auto error = open(address, reachability))
        return error;
    return handshake();
}

LinkError ReceiverConnection::handshake()
{
    const auto text = format("%s|0x%x:0x%x:%d:%d", token::kBackupDataCheck,
                             token::kHandshakeMarkerOpen, token::kHandshakeMarkerClose,
                             token::kHandshakeVersion, token::kHandshakeChannelLimit);
    if (auto error = command(text))
        return error;
    return expectToken(token::kBackupDataOk,
                       {Msg::ServerDisconnected, Msg::RecvError, Msg::VersionNotMatching});
}

bool ReceiverConnection::sendCommand(std::string_view text)
{
    if (text.size() > kReceiveChunk)
        return false;
    return sendSome(text.data(), text.size()) == static_cast<long long>(text.size());
}

LinkError ReceiverConnection::command(std::string_view text)
{
    if (!sendCommand(text))
        return Msg::ConnectionFailed;
    return std::nullopt;
}

Reply ReceiverConnection::receive()
{
    Reply reply;
    reply.text.resize(kReceiveChunk);
    reply.result = receiveSome(reply.text.data(), kReceiveChunk);
    reply.text.resize(reply.result > 0 ? static_cast<std::size_t>(reply.result) : 0);
    return reply;
}

long long ReceiverConnection::receiveBytes(char* data, std::size_t size)
{
    return receiveSome(data, size);
}

long long ReceiverConnection::sendBytes(const char* data, std::size_t size)
{
    return sendSome(data, size);
}

Reply ReceiverConnection::receiveToken(std::string_view token)
{
    Reply reply = receive();
    while (reply.result > 0 && isStrictPrefix(reply.text, token) &&
           reply.text.size() < kReceiveChunk) {
        const auto more = receive();
        // A time-out ends the exchange at once: the bytes so far are not handed on as a
        // reply that the caller would then wait behind once more.
        if (more.result < 0) {
            // The bytes so far stay with the failure for a caller that can still use them.
            reply.result = more.result;
            return reply;
        }
        if (more.result == 0)
            break;
        reply.text += more.text;
        reply.result = static_cast<long long>(reply.text.size());
    }
    return reply;
}

LinkError ReceiverConnection::expectToken(std::string_view token, const ReplyErrors& errors)
{
    const auto reply = receiveToken(token);
    if (reply.result == 0)
        return errors.closed;
    if (reply.result < 0)
        return errors.failed;
    if (reply.text != token)
        return errors.mismatch;
    return std::nullopt;
}

std::optional<long long> ReceiverConnection::receiveNumber()
{
    const auto reply = receive();
    if (reply.result <= 0)
        return std::nullopt;
    return leadingDecimal(reply.text);
}

LinkError ReceiverConnection::receiveRawToFile(const std::string& path, std::int64_t size)
{
    FileHandle file = openFile(path, "wb");
    if (!file)
        return Msg::FileWriteError;
    const std::size_t bufferSize = std::max(m_options.rawReadBuffer, kReceiveChunk);
    std::vector<char> buffer(bufferSize);
    std::int64_t total = 0;
    bool written = true;
    while (total < size) {
        // Large reads never reach the end; the read that can reach it asks for 1023 bytes,
        // so bytes beyond the end show up exactly as they would with 1023-byte reads.
        const std::int64_t remaining = size - total;
        std::size_t ask = kReceiveChunk;
        if (remaining > static_cast<std::int64_t>(kReceiveChunk))
            ask = static_cast<std::size_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(bufferSize), remaining - 1));
        const auto n = receiveSome(buffer.data(), ask);
        if (n <= 0)
            break;
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), file.get()) !=
            static_cast<std::size_t>(n))
            written = false;
        total += n;
    }
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed)
        return Msg::FileWriteError;
    if (total != size)
        return Msg::DataError;
    return std::nullopt;
}

LinkError ReceiverConnection::sendRawFromFile(const std::string& path)
{
    FileHandle file = openFile(path, "rb");
    if (!file)
        return Msg::FileReadError;
    std::vector<char> buffer(std::max(m_options.rawReadBuffer, kReceiveChunk));
    for (;;) {
        const auto n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (n == 0)
            break;
        if (sendSome(buffer.data(), n) != static_cast<long long>(n))
            break;
    }
    // A file that opened but could not be read (a folder, an I/O error) was not sent.
    if (std::ferror(file.get()))
        return Msg::FileReadError;
    return std::nullopt;
}

LinkError ReceiverConnection::receiveTextStream(const std::string& path, std::string_view endToken,
                                                std::string_view errorToken, Msg errorMessage)
{
    FileHandle file = openFile(path, "wb");
    if (!file)
        return Msg::FileWriteError;
    // The end of the previous chunk, so an end token split over two chunks is found.
    std::string tail;
    bool first = true;
    std::int64_t total = 0;
    for (;;) {
        // An error token comes alone, so only the stream's start may be one arriving split.
        const auto chunk = first && !errorToken.empty() ? receiveToken(errorToken) : receive();
        first = false;
        if (chunk.result == 0)
            return Msg::ServerDisconnected;
        if (chunk.result < 0) {
            // A time-out inside what might have been the error token: bytes that already hold
            // the end token are the whole stream.
            if (endToken.empty() || chunk.text.find(endToken) == std::string::npos)
                return Msg::RecvError;
            if (std::fwrite(chunk.text.data(), 1, chunk.text.size(), file.get()) !=
                chunk.text.size())
                return Msg::FileWriteError;
            break;
        }
        if (!errorToken.empty() && chunk.text == errorToken)
            return errorMessage;
        if (std::fwrite(chunk.text.data(), 1, chunk.text.size(), file.get()) != chunk.text.size())
            return Msg::FileWriteError;
        const std::string window = tail + chunk.text;
        if (window.find(endToken) != std::string::npos)
            break;
        total += static_cast<std::int64_t>(chunk.text.size());
        if (total > m_options.textStreamLimit)
            return Msg::DataError;
        const auto keep = std::min(window.size(), endToken.size() > 0 ? endToken.size() - 1 : 0);
        tail = window.substr(window.size() - keep);
    }
    if (std::fclose(file.release()) != 0)
        return Msg::FileWriteError;
    return std::nullopt;
}

long long ReceiverConnection::receiveSome(void* data, std::size_t size)
{
    return m_transport ? m_transport->receive(data, size) : m_socket.receive(data, size);
}

long long ReceiverConnection::sendSome(const void* data, std::size_t size)
{
    return m_transport ? m_transport->send(data, size) : m_socket.send(data, size);
}

std::string commandWith(std::string_view token, long long argument)
{
    return std::string(token) + "|" + std::to_string(argument);
}

std::string commandWith(std::string_view token, std::string_view argument)
{
    return std::string(token) + "|" + std::string(argument);
}

} // namespace tt
