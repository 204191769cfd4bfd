/*
 * Linux socket helpers for the scripted peer, which runs in the same process as the client it
 * talks to. Besides accept, connect, send and close, the file lets the peer find the client's own
 * socket and inspect its queues. clientEnd scans /proc/self/fd for the descriptor whose addresses
 * mirror the accepted socket. clientReadAll reports whether both queues between the two ends are
 * empty. Failures come back as -1 or false, never as exceptions.
 */
#include "support/peer_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <filesystem>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tt::test {
namespace {

bool sameEnd(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port &&
           a.sin_addr.s_addr == b.sin_addr.s_addr;
}

} // namespace

// SOCK_CLOEXEC keeps the accepted descriptor out of any program this process execs; returns -1 on
// failure.
int acceptPeer(int listener)
{
    return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

void closePeerSocket(int fd)
{
    ::close(fd);
}

void setNoDelay(int fd)
{
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

bool sendOnce(int fd, std::string_view bytes)
{
    // MSG_NOSIGNAL turns a send on a closed connection into an error return instead of SIGPIPE,
    // which would end the test process; a partial send counts as failure.
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

int clientEnd(int accepted)
{
    sockaddr_in here{};
    sockaddr_in there{};
    socklen_t length = sizeof here;
    if (::getsockname(accepted, reinterpret_cast<sockaddr*>(&here), &length) != 0)
        return -1;
    length = sizeof there;
    if (::getpeername(accepted, reinterpret_cast<sockaddr*>(&there), &length) != 0)
        return -1;
    std::error_code ec;
    // With the error_code overload, a directory that cannot be opened yields an empty loop and -1
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        // Only all-digit names are descriptors; skipping others also keeps stoi from throwing.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int fd = std::stoi(name);
        sockaddr_in local{};
        sockaddr_in remote{};
        // getsockname writes back the real length, so it is reset before each call.
        length = sizeof local;
        // Non-socket descriptors fail getsockname and are skipped.
        if (fd == accepted || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
            continue;
        length = sizeof remote;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &length) != 0)
            continue;
        if (sameEnd(local, there) && sameEnd(remote, here))
            return fd;
    }
    return -1;
}

// True only when the accepted socket has no bytes awaiting acknowledgement (SIOCOUTQ) and the
// client has no bytes left to read (FIONREAD); failed reports an ioctl error so the caller can
// stop waiting.
bool clientReadAll(int accepted, int client, bool& failed)
{
    // Nothing unacknowledged here and nothing queued there.
    int unsent = 0;
    int unread = 0;
    failed = ::ioctl(accepted, SIOCOUTQ, &unsent) != 0 || ::ioctl(client, FIONREAD, &unread) != 0;
    return !failed && unsent == 0 && unread == 0;
}

void shutSends(int fd)
{
    ::shutdown(fd, SHUT_WR);
}

int connectPeer(const std::string& address, unsigned short port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &addr.sin_addr);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool underWine()
{
    // Always false on this platform.
    return false;
}

bool receiveFailsWithReset(int fd)
{
    char byte;
    // A received byte or an orderly end (0) gives false; only a failure with ECONNRESET gives
    // true.
    return ::recv(fd, &byte, 1, 0) < 0 && errno == ECONNRESET;
}

} // namespace tt::test
