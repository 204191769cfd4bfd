// The Winsock side of the simulator's sockets. Connections are non-blocking, so a send to a
// peer that stopped reading waits in select() together with the wake socket.
#include "sim_socket.h"

#include "platform/winsock_start.h"

#include <algorithm>
#include <climits>
#include <system_error>
#include <winsock2.h>
#include <ws2tcpip.h>

namespace tt::sim {

namespace {

SOCKET socketOf(int fd)
{
    return fd < 0 ? INVALID_SOCKET : static_cast<SOCKET>(fd);
}

int fdOf(SOCKET socket)
{
    return socket == INVALID_SOCKET ? -1 : static_cast<int>(socket);
}

std::string lastError()
{
    return std::system_category().message(WSAGetLastError());
}

} // namespace

void Fd::reset(int fd)
{
    if (m_fd >= 0)
        ::closesocket(socketOf(m_fd));
    m_fd = fd;
}

WakePipe::WakePipe()
{
    startWinsock();
    // select() waits on sockets only, so the wake is a connection to ourselves.
    Fd listener(fdOf(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)));
    if (!listener.valid())
        return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof addr;
    if (::bind(socketOf(listener.get()), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) !=
            0 ||
        ::listen(socketOf(listener.get()), 1) != 0 ||
        ::getsockname(socketOf(listener.get()), reinterpret_cast<sockaddr*>(&addr), &length) != 0)
        return;
    Fd writer(fdOf(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)));
    if (!writer.valid() || ::connect(socketOf(writer.get()),
                                     reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        return;
    Fd reader(fdOf(::accept(socketOf(listener.get()), nullptr, nullptr)));
    if (!reader.valid())
        return;
    m_read = std::move(reader);
    m_write = std::move(writer);
}

void WakePipe::wake()
{
    const char byte = 1;
    ::send(socketOf(m_write.get()), &byte, 1, 0);
}

WaitResult waitFor(int fd, bool forWrite, int wakeFd, std::chrono::milliseconds limit)
{
    fd_set readable;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(socketOf(fd), forWrite ? &writable : &readable);
    // A connection that failed shows here, where poll() would report it as an event.
    FD_SET(socketOf(fd), &failed);
    if (wakeFd >= 0)
        FD_SET(socketOf(wakeFd), &readable);
    timeval time{};
    time.tv_sec = static_cast<long>(limit.count() / 1000);
    time.tv_usec = static_cast<long>(limit.count() % 1000 * 1000);
    const int n = ::select(0, &readable, &writable, &failed, limit.count() < 0 ? nullptr : &time);
    if (n == SOCKET_ERROR)
        return WaitResult::Error;
    if (n == 0)
        return WaitResult::TimedOut;
    if (wakeFd >= 0 && FD_ISSET(socketOf(wakeFd), &readable))
        return WaitResult::Woken;
    return WaitResult::Ready;
}

bool sendAll(int fd, std::string_view bytes, int wakeFd)
{
    while (!bytes.empty()) {
        const int n = ::send(socketOf(fd), bytes.data(),
                             static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX)), 0);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) {
            if (waitFor(fd, true, wakeFd, std::chrono::milliseconds(-1)) != WaitResult::Ready)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

Fd listenOn(const char* address, unsigned short port, std::string& error)
{
    startWinsock();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address, &addr.sin_addr) != 1) {
        error = std::string("not an IPv4 address: ") + address;
        return Fd();
    }
    Fd fd(fdOf(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)));
    if (!fd.valid()) {
        error = "socket: " + lastError();
        return Fd();
    }
    // No SO_REUSEADDR: on Windows it would let a second simulator take the same address,
    // and a port left in TIME_WAIT does not block bind() there anyway.
    if (::bind(socketOf(fd.get()), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        error = std::string("bind ") + address + ": " + lastError();
        return Fd();
    }
    if (::listen(socketOf(fd.get()), 8) != 0) {
        error = "listen: " + lastError();
        return Fd();
    }
    return fd;
}

Fd acceptConnection(int listener)
{
    Fd connection(fdOf(::accept(socketOf(listener), nullptr, nullptr)));
    u_long nonBlocking = 1;
    if (connection.valid() && ::ioctlsocket(socketOf(connection.get()), FIONBIO, &nonBlocking) != 0)
        connection.reset();
    return connection;
}

long long receiveSome(int fd, char* buffer, std::size_t size)
{
    // Only called once select() saw data or the end, so a non-blocking recv() has some.
    return ::recv(socketOf(fd), buffer, static_cast<int>(std::min<std::size_t>(size, INT_MAX)), 0);
}

void resetOnClose(int fd)
{
    const linger abort{1, 0};
    ::setsockopt(socketOf(fd), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abort),
                 sizeof abort);
}

} // namespace tt::sim
