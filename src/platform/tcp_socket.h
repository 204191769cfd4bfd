#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tt {

// True for a dotted IPv4 address of four decimal numbers ("192.168.0.20").
bool isDottedAddress(const std::string& text);

// A blocking IPv4 TCP client socket that owns its descriptor. Every wait is bounded:
// connecting waits at most the connect limit, each receive and send at most the I/O limit.
class TcpSocket
{
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to a dotted IPv4 address. Whether it worked is not reported here: a socket
    // that did not connect makes every later send and receive fail.
    void connect(const std::string& dottedAddress, std::uint16_t port,
                 std::chrono::milliseconds connectLimit, std::chrono::milliseconds ioLimit);

    // Sends all bytes; the count sent, or -1 on an error or when the send limit passed.
    long long send(const void* data, std::size_t size);

    // One receive of at most `size` bytes after waiting at most the I/O limit: the count
    // received, 0 when the peer closed, -1 on an error or when the wait ran out.
    long long receive(void* data, std::size_t size);

    bool isConnected() const { return m_fd >= 0; }
    void close();
    // Closes with a reset: bytes still queued for the peer are dropped, and the peer's
    // receive fails at once instead of taking them first.
    void abort();

    // Caps the bytes the system queues for sending, so that what send() took is close to
    // what the peer took.
    void limitSendBuffer(int bytes);
    // Bytes sent but not yet taken by the peer; -1 where the system does not tell.
    long long unsentBytes() const;

    // Asked at least every kInterruptionCheck while a receive or send waits: true abandons
    // it (it fails). The time the check itself takes (a question to the user, say) does not
    // count against the I/O limit. While the peer still takes queued bytes, the limit starts
    // again: a slow peer is not a gone one.
    void setInterruption(std::function<bool()> check) { m_interruption = std::move(check); }
    static constexpr std::chrono::milliseconds kInterruptionCheck{200};

private:
    bool waitReady(bool forWrite);
    // The parts each system does its own way (tcp_socket_posix.cpp, tcp_socket_windows.cpp).
    static void closeNative(std::intptr_t fd);
    // Waits at most the limit for bytes to read (or the peer closing); false on time-out.
    static bool waitReadable(std::intptr_t fd, std::chrono::milliseconds limit);
    // Waits at most the limit for room to send; false on time-out.
    static bool waitWritable(std::intptr_t fd, std::chrono::milliseconds limit);

    // A descriptor on POSIX, a SOCKET on Windows; -1 when not connected.
    std::intptr_t m_fd = -1;
    std::chrono::milliseconds m_ioLimit{10000};
    std::function<bool()> m_interruption;
};

} // namespace tt
