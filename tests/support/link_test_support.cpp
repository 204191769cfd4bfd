#include "support/link_test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tt::test {

std::string loopbackAddress(int a, int b)
{
    return "127." + std::to_string(a) + "." + std::to_string(b) + ".1";
}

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

LinkOptions quickLink(std::chrono::milliseconds receive)
{
    LinkOptions options;
    options.receiveLimit = receive;
    options.connectLimit = std::chrono::seconds(2);
    return options;
}

bool icmpAllowed()
{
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
