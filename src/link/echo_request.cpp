/*
 * Builds the 45-byte ICMP echo requests used by the reachability check. The layout is: type, code,
 * checksum, identifier, sequence, a spare byte, a four-byte tick, and 32 data bytes counting up
 * from 0x20. The checksum is computed over the whole request while its own field is still zero,
 * then stored little-endian.
 */
#include "link/echo_request.h"

#include "platform/icmp_echo.h"

#include <atomic>

namespace tt {
namespace {

// The two program-wide counters; never reset. Replies are not matched, so checks that
// run at the same time may share values.
std::atomic<std::uint32_t> g_identifierCounter{1};
std::atomic<std::uint32_t> g_sequenceCounter{1};

void putLe16(EchoRequest& r, std::size_t at, std::uint16_t v)
{
    r[at] = static_cast<std::uint8_t>(v & 0xff);
    r[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace

std::uint16_t internetChecksum(std::span<const std::uint8_t> bytes)
{
    std::uint32_t sum = 0;
    std::size_t i = 0;
    // Byte i is the low byte of each word. For example, bytes ff ff 01 00 sum to 0x10000.
    for (; i + 1 < bytes.size(); i += 2)
        sum +=
            static_cast<std::uint32_t>(bytes[i]) | (static_cast<std::uint32_t>(bytes[i + 1]) << 8);
    if (i < bytes.size())
        sum += bytes[i];
    // Folding 0x10000 gives 0x1, and the second fold adds nothing. The complement is therefore
    // 0xfffe.
    sum = (sum >> 16) + (sum & 0xffff);
    sum += sum >> 16;
    return static_cast<std::uint16_t>(~sum & 0xffff);
}

EchoRequest buildEchoRequest(std::uint16_t identifier, std::uint16_t sequence, std::uint32_t tick)
{
    EchoRequest r{};
    r[echo::kType] = echo::kEchoRequestType;
    r[echo::kCode] = 0;
    putLe16(r, echo::kIdentifier, identifier);
    putLe16(r, echo::kSequence, sequence);
    r[echo::kSpare] = 0;
    for (std::size_t k = 0; k < 4; ++k)
        r[echo::kTimeStamp + k] = static_cast<std::uint8_t>(tick >> (8 * k));
    for (std::size_t k = 0; k < echo::kDataSize; ++k)
        r[echo::kData + k] = static_cast<std::uint8_t>(echo::kFirstDataByte + k);
    // The checksum bytes are still zero here because r{} zeroed the whole array.
    putLe16(r, echo::kChecksum, internetChecksum(r));
    return r;
}

EchoRequest nextEchoRequest()
{
    const auto identifier = g_identifierCounter.fetch_add(1);
    const auto sequence = g_sequenceCounter.fetch_add(1);
    // The 32-bit counters are cut to 16 bits, so counter value 65536 is sent as 0.
    return buildEchoRequest(static_cast<std::uint16_t>(identifier),
                            static_cast<std::uint16_t>(sequence), millisecondTick());
}

} // namespace tt
