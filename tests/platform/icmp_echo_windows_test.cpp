#include "link/echo_request.h"
#include "link/icmp_reachability.h"
#include "platform/icmp_echo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tt {
namespace {

using namespace std::chrono_literals;

TEST(IcmpSendEcho, LoopbackAnswersWithinTheSecond)
{
    for (const char* address : {"127.0.0.1", "", "localhost"}) {
        // Each echo gets a fresh request from nextEchoRequest.
        const auto request = nextEchoRequest();
        EXPECT_EQ(sendIcmpEcho(address, request, 1s), EchoResult::Answered) << address;
    }
    std::ostringstream notes;
    IcmpReachability check(openIcmpSocket, notes);
    EXPECT_TRUE(check.isReachable("127.0.0.1"));
    EXPECT_EQ(notes.str(), "");
}

TEST(IcmpSendEcho, NoPrivilegeIsNeededButARefusalIsStillHonoured)
{
    // IcmpSendEcho opens nothing of ours: only an opener that refuses stops the echo.
    const auto request = nextEchoRequest();
    EXPECT_EQ(sendIcmpEcho("127.0.0.1", request, 1s, [](int) { return -1; }),
              EchoResult::NotPermitted);
    std::ostringstream notes;
    // With a refusing opener, the reachability check does not fail the host. It answers reachable
    // and writes a note containing "skipped".
    IcmpReachability check([](int) { return -1; }, notes);
    EXPECT_TRUE(check.isReachable("127.0.0.1"));
    EXPECT_NE(notes.str().find("skipped"), std::string::npos);
}

} // namespace
} // namespace tt
