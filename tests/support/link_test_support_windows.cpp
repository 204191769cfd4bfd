/*
 * Provides the Winsock versions of the benchmark baseline connection and the ICMP check.
 */
#include "support/link_test_support.h"

#include "platform/winsock_start.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace tt::test {

int connectPlain(const char* address)
{
    // Winsock must be started before any socket call in this process.
    startWinsock();
    const SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(kReceiverPort);
    ::inet_pton(AF_INET, address, &peer.sin_addr);
    ::connect(s, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    // INVALID_SOCKET becomes -1, so callers test the result as they would on POSIX.
    return s == INVALID_SOCKET ? -1 : static_cast<int>(s);
}

bool icmpAllowed()
{
    // IcmpSendEcho needs no rights.
    return true;
}

} // namespace tt::test
