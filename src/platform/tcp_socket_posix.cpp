/*
 * POSIX side of TcpSocket, using poll for every bounded wait. connect opens a non-blocking socket
 * so the connect limit can be kept, then switches it back to blocking. send and receive still pass
 * MSG_DONTWAIT on each call, so they only fall into waitReady when the socket is full or empty.
 * unsentBytes reads the send queue from the system where SIOCOUTQ exists.
 */
#include "platform/tcp_socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/sockios.h>
#endif

namespace tt {
namespace {

int pollMs(std::chrono::milliseconds limit)
{
    const auto ms = limit.count();
    // poll takes an int, so a spent limit becomes 0 (return at once) and anything beyond INT_MAX
    // milliseconds is capped; no negative value, which poll treats as waiting forever, reaches it.
    return ms < 0 ? 0 : static_cast<int>(ms > 0x7fffffff ? 0x7fffffff : ms);
}

// Waits for the events, retrying after signals; false on time-out or error.
bool waitFor(int fd, short events, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pollfd p{fd, events, 0};
        // Recomputed on each pass, so a retry after a signal waits only what is left of the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int r = ::poll(&p, 1, pollMs(left));
        if (r > 0)
            return true;
        if (r == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

bool isDottedAddress(const std::string& text)
{
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

void TcpSocket::closeNative(std::intptr_t fd)
{
    ::close(static_cast<int>(fd));
}

bool TcpSocket::waitReadable(std::intptr_t fd, std::chrono::milliseconds limit)
{
    return waitFor(static_cast<int>(fd), POLLIN, limit);
}

bool TcpSocket::waitWritable(std::intptr_t fd, std::chrono::milliseconds limit)
{
    return waitFor(static_cast<int>(fd), POLLOUT, limit);
}

void TcpSocket::abort()
{
    if (m_fd < 0)
        return;
    // Linger on with a zero time: close() then resets the connection instead of shutting it down
    // normally.
    const linger reset{1, 0};
    ::setsockopt(static_cast<int>(m_fd), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close();
}

void TcpSocket::limitSendBuffer(int bytes)
{
    if (m_fd >= 0)
        ::setsockopt(static_cast<int>(m_fd), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

long long TcpSocket::unsentBytes() const
{
#ifdef SIOCOUTQ
    // SIOCOUTQ gives the bytes still in the send queue; without it the method always returns -1.
    int queued = 0;
    if (m_fd < 0 || ::ioctl(static_cast<int>(m_fd), SIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
#else
    return -1;
#endif
}

void TcpSocket::connect(const std::string& dottedAddress, std::uint16_t port,
                        std::chrono::milliseconds connectLimit, std::chrono::milliseconds ioLimit)
{
    close();
    m_ioLimit = ioLimit;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (::inet_pton(AF_INET, dottedAddress.c_str(), &target.sin_addr) != 1)
        return;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    // EINPROGRESS means the non-blocking connect is under way; writability marks it finished
    // either way, and SO_ERROR tells which.
    if (!connected && errno == EINPROGRESS && waitFor(fd, POLLOUT, connectLimit)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    if (!connected) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // After the switch back to blocking, TCP_NODELAY makes small writes leave at once instead of
    // waiting to be merged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_fd = fd;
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
        // MSG_NOSIGNAL turns a send to a closed peer into an EPIPE error instead of SIGPIPE;
        // MSG_DONTWAIT keeps the call from blocking on the blocking socket.
        const auto n =
            ::send(static_cast<int>(m_fd), bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        // Any failure, EINTR included, makes the next pass wait for room first.
        full = n < 0;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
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
    // Bytes already waiting are taken at once; only an empty socket is waited on.
    for (bool waited = false;; waited = true) {
        if (waited && !waitReady(false))
            return -1;
        const auto n = ::recv(static_cast<int>(m_fd), data, size, MSG_DONTWAIT);
        // 0 is the peer's orderly close and is passed up as it is.
        if (n >= 0)
            return n;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
    }
}

} // namespace tt
