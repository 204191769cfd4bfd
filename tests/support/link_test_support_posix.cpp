/*
 * Provides the POSIX socket calls used for benchmark baselines and for checking whether ICMP
 * sockets may be opened.
 */
#include "support/link_test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tt::test {

int connectPlain(const char* address)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(kReceiverPort);
    ::inet_pton(AF_INET, address, &peer.sin_addr);
    ::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    return fd;
}

bool icmpAllowed()
{
    // A raw socket is tried first, then a datagram one; either opening is enough.
    for (int type : {SOCK_RAW, SOCK_DGRAM}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

} // namespace tt::test
