/*
 * Sends one ICMP echo and reports whether any ICMP datagram came back in time. The socket comes
 * from the injected opener, raw first and then datagram. The target is resolved to one IPv4
 * address, and the request is sent once. Poll then waits against a steady-clock deadline.
 * Descriptor closes the socket on every return after it is opened.
 */
#include "platform/icmp_echo.h"

#include <arpa/inet.h>
#include <cerrno>
#include <ctime>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tt {
namespace {

constexpr std::size_t kReplyBufferSize = 321;

// Owns one descriptor and closes it when it goes out of scope; copying is deleted so the
// descriptor is closed only once.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool refusedForPrivilege(int error)
{
    return error == EPERM || error == EACCES;
}

bool resolve(const std::string& address, sockaddr_in& out)
{
    // This computer is its loopback address: no name lookup, and nothing leaves it.
    if (address.empty()) {
        out = sockaddr_in{};
        out.sin_family = AF_INET;
        out.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // Only IPv4 results are asked for, and the first one is used.
    if (::getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    // The port is zeroed, as ICMP has none.
    out = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    out.sin_port = 0;
    ::freeaddrinfo(found);
    return true;
}

} // namespace

int openIcmpSocket(int type)
{
    return ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP);
}

EchoResult sendIcmpEcho(const std::string& address, std::span<const std::uint8_t> request,
                        std::chrono::milliseconds wait, const IcmpSocketOpener& open)
{
    int fd = open(SOCK_RAW);
    if (fd < 0) {
        // errno is read before the second open can overwrite it. NotPermitted needs both refusals
        // to be for privilege: raw EPERM with datagram EACCES gives NotPermitted, but raw EPERM
        // with datagram EPROTONOSUPPORT gives NoAnswer.
        const bool rawRefused = refusedForPrivilege(errno);
        fd = open(SOCK_DGRAM);
        if (fd < 0)
            return rawRefused && refusedForPrivilege(errno) ? EchoResult::NotPermitted
                                                            : EchoResult::NoAnswer;
    }
    Descriptor socket(fd);
    sockaddr_in target{};
    if (!resolve(address, target))
        return EchoResult::NoAnswer;
    // A failed send is not looked at: the wait below then runs out.
    ::sendto(socket.get(), request.data(), request.size(), 0,
             reinterpret_cast<const sockaddr*>(&target), sizeof target);

    // The deadline is fixed once, so a poll interrupted by a signal resumes with only the time
    // left, not the whole wait again.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{socket.get(), POLLIN, 0};
        // A remainder at or below zero polls with 0, one last look without waiting.
        const int r = ::poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (r < 0 && errno == EINTR)
            continue;
        // r of 0 is a timeout and a negative r other than EINTR is an error; both count as no
        // answer.
        if (r <= 0)
            return EchoResult::NoAnswer;
        break;
    }
    // Any readable datagram counts as an answer, whether or not it belongs to this request; it is
    // only drained, never parsed.
    std::uint8_t reply[kReplyBufferSize];
    ::recv(socket.get(), reply, sizeof reply, MSG_DONTWAIT);
    return EchoResult::Answered;
}

std::uint32_t millisecondTick()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds times 1000 plus nanoseconds over a million, computed in 64 bits and then cut to 32,
    // so the tick wraps after 2^32 ms, about 49.7 days.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

} // namespace tt
