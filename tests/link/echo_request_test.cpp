/*
 * Fixes the byte layout of the ICMP echo request from buildEchoRequest, the internet checksum that
 * verifies it, and the program-wide counters behind nextEchoRequest.
 */
#include "link/echo_request.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tt {
namespace {

TEST(EchoRequest, BuildsTheExactBytes)
{
    const auto r = buildEchoRequest(1, 1, 0x04030201);
    // Type 8 and code 0 come first, then the checksum. The identifier and sequence follow, each
    // low byte first. From offset 9 comes the 32-bit value, low byte first, and 32 data bytes
    // 0x20, 0x21 and so on start at offset 13.
    const std::uint8_t head[] = {8, 0, 0xed, 0x08, 1, 0, 1, 0, 0, 1, 2, 3, 4};
    for (std::size_t i = 0; i < sizeof head; ++i)
        EXPECT_EQ(r[i], head[i]) << "offset " << i;
    for (std::size_t i = 0; i < 32; ++i)
        EXPECT_EQ(r[13 + i], 0x20 + i) << "data byte " << i;

    const auto other = buildEchoRequest(0x1234, 0xabcd, 0xffffffff);
    // The checksum is read with byte 2 as its low half.
    EXPECT_EQ(other[2] | (other[3] << 8), 0x4ef3);
    EXPECT_EQ(other[4], 0x34);
    EXPECT_EQ(other[7], 0xab);
}

TEST(EchoRequest, ChecksumOfTheWholeRequestVerifies)
{
    // Summing a packet that carries its own checksum gives 0 after the complement.
    for (std::uint16_t n : {0, 1, 77, 65535}) {
        const auto r = buildEchoRequest(n, static_cast<std::uint16_t>(n ^ 0x5a5a), n * 7919u);
        EXPECT_EQ(internetChecksum(r), 0) << n;
    }
    const std::uint8_t odd[] = {0x01, 0x02, 0x03};
    // Words are taken low byte first, and an odd last byte is added alone, giving 0x0201 + 0x03
    // before the complement.
    EXPECT_EQ(internetChecksum(odd), static_cast<std::uint16_t>(~(0x0201 + 0x03)));
}

// Identifier and sequence both start at 1, and each call advances both by one.
TEST(EchoRequest, CountersStartAtOneAndAdvanceTogether)
{
    // A fresh process so the program-wide counters are at their start.
    EXPECT_EXIT(
        {
            const auto first = nextEchoRequest();
            const auto second = nextEchoRequest();
            const bool ok = first[4] == 1 && first[5] == 0 && first[6] == 1 && first[7] == 0 &&
                            second[4] == 2 && second[6] == 2 && internetChecksum(second) == 0;
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tt
