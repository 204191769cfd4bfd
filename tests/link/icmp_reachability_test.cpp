#include "link/icmp_reachability.h"
#include "support/link_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>

namespace tt {
namespace {

// An opener that refuses each ICMP socket type with the given error (0: opens a socket
// that stands in for it, a UDP socket nothing ever answers).
IcmpSocketOpener refusing(int rawError, int datagramError)
{
    return [rawError, datagramError](int type) {
        const int error = type == SOCK_RAW ? rawError : datagramError;
        if (error == 0)
            return ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        errno = error;
        return -1;
    };
}

TEST(IcmpReachability, SkippedWithOneNoteWhenNeitherSocketIsPermitted)
{
    for (const auto& [raw, datagram] :
         {std::pair{EPERM, EACCES}, {EACCES, EPERM}, {EPERM, EPERM}}) {
        std::ostringstream notes;
        IcmpReachability check(refusing(raw, datagram), notes);
        EXPECT_TRUE(check.isReachable(test::loopbackAddress(203, 30)));
        EXPECT_TRUE(check.isReachable(test::loopbackAddress(203, 31)));
        const std::string text = notes.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find("skipped"), std::string::npos) << text;
    }
}

TEST(IcmpReachability, OtherFailuresAndSilenceAreNoAnswer)
{
    struct Case
    {
        const char* name;
        int raw;
        int datagram;
    };
    const Case cases[] = {
        {"no descriptors left", EMFILE, EMFILE},
        {"raw refused, datagram out of memory", EPERM, ENOBUFS},
        // Permitted (the datagram socket opens) but nothing answers within the second.
        {"permitted, silent", EPERM, 0},
    };
    for (const auto& c : cases) {
        std::ostringstream notes;
        IcmpReachability check(refusing(c.raw, c.datagram), notes);
        EXPECT_FALSE(check.isReachable(test::loopbackAddress(203, 32))) << c.name;
        EXPECT_EQ(notes.str(), "") << c.name;
    }
}

} // namespace
} // namespace tt
