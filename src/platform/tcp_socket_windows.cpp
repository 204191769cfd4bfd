/*
 * Winsock side of TcpSocket, using select for every bounded wait. The socket is created not
 * inheritable and non-blocking, and it stays non-blocking. Because of that, send and recv return
 * WSAEWOULDBLOCK rather than blocking, and waitReady is entered only when the socket is full or
 * empty. connect and isDottedAddress call startWinsock before using Winsock. unsentBytes is always
 * -1 here, so waitReady never restarts its limit.
 */
#include "platform/tcp_socket.h"
#include "platform/winsock_start.h"

#include <algorithm>
#include <winsock2.h>
#include <ws2tcpip.h>

namespace tt {
namespace {

// The socket stays non-blocking after connecting: Winsock has no per-call "don't wait"
// flag, so every wait is a select() with the limit left.
bool waitFor(SOCKET s, bool forWrite, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A spent limit becomes a zero timeout, which makes select check once and return.
        const long long ms = std::max<long long>(0, left.count());
        // Split into seconds and microseconds: 1500 ms gives 1 s and 500000 µs.
        timeval tv{static_cast<long>(ms / 1000), static_cast<long>((ms % 1000) * 1000)};
        fd_set ready;
        fd_set failed;
        FD_ZERO(&ready);
        FD_ZERO(&failed);
        FD_SET(s, &ready);
        FD_SET(s, &failed);
        // Winsock ignores the first argument. The failed set catches a refused non-blocking
        // connect, which Winsock reports there rather than as writable.
        const int r =
            ::select(0, forWrite ? nullptr : &ready, forWrite ? &ready : nullptr, &failed, &tv);
        if (r > 0)
            return FD_ISSET(s, &ready) != 0;
        if (r == 0 || WSAGetLastError() != WSAEINTR)
            return false;
    }
}

SOCKET native(std::intptr_t fd)
{
    return static_cast<SOCKET>(fd);
}

} // namespace

bool isDottedAddress(const std::string& text)
{
    startWinsock();
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

void TcpSocket::closeNative(std::intptr_t fd)
{
    ::closesocket(native(fd));
}

bool TcpSocket::waitReadable(std::intptr_t fd, std::chrono::milliseconds limit)
{
    return waitFor(native(fd), false, limit);
}

bool TcpSocket::waitWritable(std::intptr_t fd, std::chrono::milliseconds limit)
{
    return waitFor(native(fd), true, limit);
}

void TcpSocket::abort()
{
    if (m_fd < 0)
        return;
    // Linger on with a zero time: closesocket then resets the connection.
    const linger reset{1, 0};
    ::setsockopt(native(m_fd), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset),
                 sizeof reset);
    close();
}

void TcpSocket::limitSendBuffer(int bytes)
{
    if (m_fd >= 0)
        ::setsockopt(native(m_fd), SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&bytes),
                     sizeof bytes);
}

// Winsock does not say how much of the send queue the peer took.
long long TcpSocket::unsentBytes() const
{
    return -1;
}

void TcpSocket::connect(const std::string& dottedAddress, std::uint16_t port,
                        std::chrono::milliseconds connectLimit, std::chrono::milliseconds ioLimit)
{
    close();
    startWinsock();
    m_ioLimit = ioLimit;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (::inet_pton(AF_INET, dottedAddress.c_str(), &target.sin_addr) != 1)
        return;
    // WSA_FLAG_NO_HANDLE_INHERIT: a player started later does not keep the connection open.
    const SOCKET s =
        ::WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET)
        return;
    // Non-blocking from here on, so connect returns at once and the wait stays bounded.
    u_long nonBlocking = 1;
    ::ioctlsocket(s, FIONBIO, &nonBlocking);
    bool connected = ::connect(s, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    // WSAEWOULDBLOCK is Winsock's sign that the connect is under way; SO_ERROR after the wait
    // tells whether it succeeded.
    if (!connected && WSAGetLastError() == WSAEWOULDBLOCK && waitFor(s, true, connectLimit)) {
        int error = 0;
        int length = sizeof error;
        connected =
            ::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 &&
            error == 0;
    }
    if (!connected) {
        ::closesocket(s);
        return;
    }
    // TCP_NODELAY sends small writes at once instead of holding them to merge.
    const BOOL one = TRUE;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
    m_fd = static_cast<std::intptr_t>(s);
}

long long TcpSocket::send(const void* data, std::size_t size)
{
    if (m_fd < 0)
        return -1;
    const auto* bytes = static_cast<const char*>(data);
    std::size_t sent = 0;
    // Room in the socket is used at once; only a full socket is waited on.
    bool full = false;
    while (sent < size) {
        if (full && !waitReady(true))
            return -1;
        // send takes an int length, so each call asks for at most 2^30 bytes: a 3 GiB buffer goes
        // out in at least three calls.
        const int ask = static_cast<int>(std::min<std::size_t>(size - sent, 1 << 30));
        const int n = ::send(native(m_fd), bytes + sent, ask, 0);
        // Any failure, WSAEINTR included, makes the next pass wait for room first.
        full = n == SOCKET_ERROR;
        if (full) {
            const int error = WSAGetLastError();
            if (error == WSAEWOULDBLOCK || error == WSAEINTR)
                continue;
            return -1;
        }
        sent += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(sent);
}

long long TcpSocket::receive(void* data, std::size_t size)
{
    if (m_fd < 0)
        return -1;
    // The same int cap applies, so one receive never returns more than 2^30 bytes.
    const int ask = static_cast<int>(std::min<std::size_t>(size, 1 << 30));
    // Bytes already waiting are taken at once; only an empty socket is waited on.
    for (bool waited = false;; waited = true) {
        if (waited && !waitReady(false))
            return -1;
        const int n = ::recv(native(m_fd), static_cast<char*>(data), ask, 0);
        // 0 is the peer's orderly close.
        if (n != SOCKET_ERROR)
            return n;
        const int error = WSAGetLastError();
        if (error != WSAEWOULDBLOCK && error != WSAEINTR)
            return -1;
    }
}

} // namespace tt
