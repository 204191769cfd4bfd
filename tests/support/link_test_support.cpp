/*
 * Builds loopback addresses and short link limits for link tests.
 */
#include "support/link_test_support.h"

namespace tt::test {

std::string loopbackAddress(int a, int b)
{
    return "127." + std::to_string(a) + "." + std::to_string(b) + ".1";
}

LinkOptions quickLink(std::chrono::milliseconds receive)
{
    LinkOptions options;
    options.receiveLimit = receive;
    options.connectLimit = std::chrono::seconds(2);
    return options;
}

} // namespace tt::test
