#include "platform/icmp_echo.h"
#include "platform/winsock_start.h"

#include <vector>
// winsock2.h before windows.h; iphlpapi.h and icmpapi.h after both.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <iphlpapi.h>

#include <icmpapi.h>

namespace tt {
namespace {

// The echo header IcmpSendEcho builds itself: type, code, checksum, identifier, sequence.
constexpr std::size_t kEchoHeaderSize = 8;

bool resolve(const std::string& address, IPAddr& out)
{
    // This computer is its loopback address: no name lookup, and nothing leaves it.
    if (address.empty()) {
        out = htonl(INADDR_LOOPBACK);
        return true;
    }
    startWinsock();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    out = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return true;
}

} // namespace

// IcmpSendEcho needs no privilege and no socket of the caller's: the opener only stands
// for the permission, so a test's refusing opener still reads as "not permitted".
int openIcmpSocket(int)
{
    return 0;
}

EchoResult sendIcmpEcho(const std::string& address, std::span<const std::uint8_t> request,
                        std::chrono::milliseconds wait, const IcmpSocketOpener& open)
{
    if (open(0) < 0)
        return EchoResult::NotPermitted;
    IPAddr target = 0;
    if (!resolve(address, target))
        return EchoResult::NoAnswer;
    HANDLE icmp = IcmpCreateFile();
    if (icmp == INVALID_HANDLE_VALUE)
        return EchoResult::NoAnswer;
    // The request's own payload goes out; the system writes the header.
    std::vector<std::uint8_t> payload;
    if (request.size() > kEchoHeaderSize)
        payload.assign(request.begin() + kEchoHeaderSize, request.end());
    std::vector<std::uint8_t> reply(sizeof(ICMP_ECHO_REPLY) + payload.size() + 8 + 64);
    const auto ms = static_cast<DWORD>(wait.count() < 0 ? 0 : wait.count());
    const DWORD replies = IcmpSendEcho(icmp, target, payload.empty() ? nullptr : payload.data(),
                                       static_cast<WORD>(payload.size()), nullptr, reply.data(),
                                       static_cast<DWORD>(reply.size()), ms);
    IcmpCloseHandle(icmp);
    return replies > 0 ? EchoResult::Answered : EchoResult::NoAnswer;
}

std::uint32_t millisecondTick()
{
    return static_cast<std::uint32_t>(GetTickCount());
}

} // namespace tt
