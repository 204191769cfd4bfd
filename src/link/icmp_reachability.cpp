#include "link/icmp_reachability.h"

#include "link/echo_request.h"
#include "platform/icmp_echo.h"

#include <chrono>

namespace tt {

bool IcmpReachability::isReachable(const std::string& address)
{
    const auto request = nextEchoRequest();
    return icmpEchoAnswered(address, request, std::chrono::seconds(1));
}

} // namespace tt
