#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tt {

inline constexpr std::size_t kEchoRequestSize = 45;
using EchoRequest = std::array<std::uint8_t, kEchoRequestSize>;

// Byte offsets of the echo request; multi-byte fields are little-endian.
namespace echo {
inline constexpr std::size_t kType = 0;
inline constexpr std::size_t kCode = 1;
inline constexpr std::size_t kChecksum = 2;
inline constexpr std::size_t kIdentifier = 4;
inline constexpr std::size_t kSequence = 6;
inline constexpr std::size_t kSpare = 8;
inline constexpr std::size_t kTimeStamp = 9;
inline constexpr std::size_t kData = 13;
inline constexpr std::size_t kDataSize = 32;
inline constexpr std::uint8_t kEchoRequestType = 8;
inline constexpr std::uint8_t kFirstDataByte = 0x20;
} // namespace echo

// Internet checksum: 16-bit words with the first byte low, an odd last byte as a word of
// its own, carries folded twice, one's complement.
std::uint16_t internetChecksum(std::span<const std::uint8_t> bytes);

// The echo request with the given identifier, sequence and millisecond tick.
EchoRequest buildEchoRequest(std::uint16_t identifier, std::uint16_t sequence, std::uint32_t tick);

// The next request of this program: identifier and sequence from the two program-wide
// counters (both start at 1 and advance together per request), the current tick.
EchoRequest nextEchoRequest();

} // namespace tt
