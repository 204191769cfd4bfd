// The POSIX side of the simulator's sockets.
#include "sim_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tt::sim {

// Closes any descriptor already held before taking fd; called with no argument it only closes.
void Fd::reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

WakePipe::WakePipe()
{
    int fds[2];
    // Both ends are non-blocking, so a wake never blocks on a full pipe; if pipe2 fails, both Fds
    // stay invalid, which valid() reports.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_read.reset(fds[0]);
        m_write.reset(fds[1]);
    }
}

void WakePipe::wake()
{
    const char byte = 1;
    // One byte makes the read end readable; a failed write is ignored.
    [[maybe_unused]] const auto n = ::write(m_write.get(), &byte, 1);
}

WaitResult waitFor(int fd, bool forWrite, int wakeFd, std::chrono::milliseconds limit)
{
    pollfd fds[2] = {{fd, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0}, {wakeFd, POLLIN, 0}};
    // A negative wakeFd is left out of the poll.
    const int count = wakeFd >= 0 ? 2 : 1;
    const int timeout = limit.count() < 0 ? -1 : static_cast<int>(limit.count());
    for (;;) {
        const int n = ::poll(fds, static_cast<nfds_t>(count), timeout);
        // A signal that interrupts poll restarts it with the full timeout.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return WaitResult::Error;
        if (n == 0)
            return WaitResult::TimedOut;
        // A wake is reported ahead of readiness when both fire.
        if (count == 2 && fds[1].revents != 0)
            return WaitResult::Woken;
        return WaitResult::Ready;
    }
}

bool sendAll(int fd, std::string_view bytes, int wakeFd)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error rather than SIGPIPE, and MSG_DONTWAIT
        // hands a full send buffer to waitFor, where the wake pipe can interrupt.
        const auto n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitFor(fd, true, wakeFd, std::chrono::milliseconds(-1)) != WaitResult::Ready)
                return false;
            continue;
        }
        // A zero return or any other error ends the send.
        return false;
    }
    return true;
}

Fd listenOn(const char* address, unsigned short port, std::string& error)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address, &addr.sin_addr) != 1) {
        error = std::string("not an IPv4 address: ") + address;
        return Fd();
    }
    Fd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid()) {
        error = std::string("socket: ") + std::strerror(errno);
        return Fd();
    }
    // SO_REUSEADDR lets the port be bound again while old connections linger; the setsockopt
    // result is not checked.
    const int on = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        error = std::string("bind ") + address + ": " + std::strerror(errno);
        return Fd();
    }
    // Up to 8 connections may wait to be accepted.
    if (::listen(fd.get(), 8) != 0) {
        error = std::string("listen: ") + std::strerror(errno);
        return Fd();
    }
    return fd;
}

Fd acceptConnection(int listener)
{
    return Fd(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
}

long long receiveSome(int fd, char* buffer, std::size_t size)
{
    return ::recv(fd, buffer, size, 0);
}

void resetOnClose(int fd)
{
    // Linger on with a zero time makes close send a reset instead of an orderly shutdown.
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

} // namespace tt::sim
