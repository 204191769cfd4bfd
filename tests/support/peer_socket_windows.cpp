/*
 * Winsock versions of the scripted peer's socket helpers, with sockets carried as int and turned
 * back into SOCKET by socketOf. Winsock offers no list of a process's sockets, so clientEnd probes
 * handle values 4, 8, … below kHandleScanEnd and asks each for its addresses. clientReadAll can
 * only look at the client's receive queue. connectPeer starts Winsock before creating its socket.
 */
#include "support/peer_socket.h"

#include "platform/winsock_start.h"

#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

namespace tt::test {
namespace {

// Socket handles are multiples of four; the test's own sockets are among the first.
constexpr unsigned kHandleScanEnd = 1u << 16;

SOCKET socketOf(int fd)
{
    // The -1 that these helpers return on failure maps to INVALID_SOCKET, so a later call on it
    // fails with an error.
    return fd < 0 ? INVALID_SOCKET : static_cast<SOCKET>(fd);
}

bool sameEnd(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port &&
           a.sin_addr.s_addr == b.sin_addr.s_addr;
}

} // namespace

int acceptPeer(int listener)
{
    const SOCKET s = ::accept(socketOf(listener), nullptr, nullptr);
    // INVALID_SOCKET becomes -1, the same failure value the POSIX helpers use.
    return s == INVALID_SOCKET ? -1 : static_cast<int>(s);
}

void closePeerSocket(int fd)
{
    ::closesocket(socketOf(fd));
}

void setNoDelay(int fd)
{
    const BOOL one = TRUE;
    ::setsockopt(socketOf(fd), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one),
                 sizeof one);
}

bool sendOnce(int fd, std::string_view bytes)
{
    // A partial send counts as failure, as on POSIX.
    return ::send(socketOf(fd), bytes.data(), static_cast<int>(bytes.size()), 0) ==
           static_cast<int>(bytes.size());
}

// Matches like the POSIX version: the wanted socket's local address is the accepted socket's peer
// and its peer is the accepted socket's local address.
int clientEnd(int accepted)
{
    sockaddr_in here{};
    sockaddr_in there{};
    int length = sizeof here;
    if (::getsockname(socketOf(accepted), reinterpret_cast<sockaddr*>(&here), &length) != 0)
        return -1;
    length = sizeof there;
    if (::getpeername(socketOf(accepted), reinterpret_cast<sockaddr*>(&there), &length) != 0)
        return -1;
    // No list of a process's sockets: every handle value is asked.
    for (unsigned handle = 4; handle < kHandleScanEnd; handle += 4) {
        // The loop probes 16383 values, 4 through 65532.
        const auto s = static_cast<SOCKET>(handle);
        sockaddr_in local{};
        sockaddr_in remote{};
        length = sizeof local;
        // Handles that are not sockets fail getsockname; the family check drops sockets whose
        // address is not IPv4.
        if (s == socketOf(accepted) ||
            ::getsockname(s, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            local.sin_family != AF_INET)
            continue;
        length = sizeof remote;
        if (::getpeername(s, reinterpret_cast<sockaddr*>(&remote), &length) != 0)
            continue;
        if (sameEnd(local, there) && sameEnd(remote, here))
            return static_cast<int>(handle);
    }
    return -1;
}

// The accepted socket is not consulted.
bool clientReadAll(int, int client, bool& failed)
{
    // Winsock cannot tell what is still unacknowledged; on loopback a send has reached the
    // other end's queue when it returns, so that queue alone tells.
    u_long unread = 0;
    failed = ::ioctlsocket(socketOf(client), FIONREAD, &unread) != 0;
    return !failed && unread == 0;
}

void shutSends(int fd)
{
    ::shutdown(socketOf(fd), SD_SEND);
}

int connectPeer(const std::string& address, unsigned short port)
{
    // Comes before socket(), which fails until Winsock has been started in the process.
    startWinsock();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &addr.sin_addr);
    const SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s != INVALID_SOCKET &&
        ::connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
        return static_cast<int>(s);
    if (s != INVALID_SOCKET)
        ::closesocket(s);
    return -1;
}

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // True when ntdll.dll is loaded and exports wine_get_version.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool receiveFailsWithReset(int fd)
{
    char byte;
    // Only a failure with WSAECONNRESET gives true; a received byte or an orderly end gives false.
    return ::recv(socketOf(fd), &byte, 1, 0) == SOCKET_ERROR && WSAGetLastError() == WSAECONNRESET;
}

} // namespace tt::test
