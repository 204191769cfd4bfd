#pragma once

#include "base/failure.h"
#include "base/message_table.h"
#include "link/byte_transport.h"
#include "link/link_options.h"
#include "platform/tcp_socket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

class Reachability;

// nullopt when a step worked, otherwise the failure the operation reports.
using LinkError = MaybeFailure;

// One receive: result > 0 is the byte count (text holds the bytes), 0 means the receiver
// closed the connection, < 0 a socket error or a receive that waited longer than allowed.
struct Reply
{
    long long result = -1;
    std::string text;
};

// The messages for a reply that did not come (closed, failed) or was not the expected token.
struct ReplyErrors
{
    Msg closed;
    Msg failed;
    Msg mismatch;
};

// One TCP connection to the receiver on port 7777, owned by one operation and closed on
// every path when it goes.
class ReceiverConnection
{
public:
    explicit ReceiverConnection(LinkOptions options = {});

    // Reachability check, then the TCP connection; "Connection failed!" when the address
    // does not answer, and at once, with nothing sent, for a text that is not a dotted
    // address. Whether the connect worked is not examined: the first send fails.
    LinkError open(const std::string& address, Reachability& reachability);
    // open() followed by the handshake, for the channel and streaming exchanges.
    LinkError openWithHandshake(const std::string& address, Reachability& reachability);

    // Sends "SIG_BACKUP_DATA_CHECK|0x55731211:0x55731221:1:9999" and expects exactly
    // "SIG_BACKUP_DATA_OK".
    LinkError handshake();

    // Sends the command text in one piece, no terminator. False on a short send, and for
    // a command longer than 1023 characters, which is never sent.
    bool sendCommand(std::string_view command);
    // Sends the command; "Connection failed!" on a short send.
    LinkError command(std::string_view command);

    // One receive of at most 1023 bytes.
    Reply receive();
    // Raw file bytes: one receive of at most size bytes into data; the count, 0 when the
    // receiver closed, < 0 on a failure or a receive that waited longer than allowed.
    long long receiveBytes(char* data, std::size_t size);
    // Raw file bytes sent unchanged; the count sent, -1 on a failure.
    long long sendBytes(const char* data, std::size_t size);
    // A reply compared exactly with a token. While the bytes so far are a strict prefix of
    // the token, further receives are appended; when the receiver closes, the reply is what
    // came so far (a mismatch); when one fails or times out, the reply fails with it, its
    // text the bytes so far.
    Reply receiveToken(std::string_view token);
    // receiveToken() classified with the given messages.
    LinkError expectToken(std::string_view token, const ReplyErrors& errors);
    // One receive converted with the leading-decimal rule; nullopt when it returned 0 or less.
    std::optional<long long> receiveNumber();

    // Creates the file ("File write error!"), then receives raw bytes until the total reaches
    // the size or a receive returns 0 or less; every byte received is written. "Data error!"
    // unless the total equals the size exactly.
    LinkError receiveRawToFile(const std::string& path, std::int64_t size);
    // Sends the whole file unchanged; "File read error!" when it cannot be opened (nothing
    // sent) or read. A failed send stops sending; the acknowledgement that follows then fails.
    LinkError sendRawFromFile(const std::string& path);

    // Creates the file ("File write error!"), then receives chunks of at most 1023 bytes:
    // 0 gives "Server disconnected!", a failure "Recv error!", a chunk equal to the error
    // token (when one is given; also split over several receives at the stream's start)
    // gives errorMessage. Every other chunk is written; the stream ends with the chunk that
    // completes the end token (also when it was split over two). A stream longer than the
    // options' text stream limit gives "Data error!".
    LinkError receiveTextStream(const std::string& path, std::string_view endToken,
                                std::string_view errorToken = {}, Msg errorMessage = Msg::Error);

    void close() { m_socket.close(); }
    // Closes with a reset: raw bytes still queued are dropped rather than sent, so that a
    // receiver taking them slowly gives up at once.
    void abort() { m_socket.abort(); }
    // Caps what the system queues for sending (raw file bytes then count when the receiver
    // takes them, not when they enter a large queue).
    void limitSendBuffer(int bytes) { m_socket.limitSendBuffer(bytes); }
    // Bytes sent but not yet taken by the receiver; -1 when unknown.
    long long unsentBytes() const { return m_transport ? -1 : m_socket.unsentBytes(); }
    // Asked while a receive waits (see TcpSocket::setInterruption): true abandons it.
    void setInterruption(std::function<bool()> check)
    {
        m_socket.setInterruption(std::move(check));
    }
    const LinkOptions& options() const { return m_options; }

    // Sends and receives through the transport instead of the socket from now on (nullptr
    // goes back to the socket). The transport must outlive its use here.
    void useTransport(ByteTransport* transport) { m_transport = transport; }

private:
    long long receiveSome(void* data, std::size_t size);
    long long sendSome(const void* data, std::size_t size);

    LinkOptions m_options;
    TcpSocket m_socket;
    ByteTransport* m_transport = nullptr;
};

// "%s|%d" and "%s|%s" commands.
std::string commandWith(std::string_view token, long long argument);
std::string commandWith(std::string_view token, std::string_view argument);

} // namespace tt
