#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tt {

inline constexpr std::uint16_t kReceiverPort = 7777;
// One receive asks for at most this many bytes; a command is at most this long.
inline constexpr std::size_t kReceiveChunk = 1023;

// The limits of one receiver connection. Tests shorten the receive limit.
struct LinkOptions
{
    std::chrono::milliseconds connectLimit{5000};
    // Every receive (and every send) waits at most this long, then counts as a socket error.
    std::chrono::milliseconds receiveLimit{10000};
    // Raw file bytes are read with this buffer; the last chunk is still read as 1023 bytes
    // so extra bytes after the end give the same result as with 1023-byte reads.
    std::size_t rawReadBuffer = 256 * 1024;
    // A text stream longer than this never ends on its own (a receiver that keeps sending
    // without the end token); it is cut off as a data error instead of filling the disk.
    std::int64_t textStreamLimit = std::int64_t{64} * 1024 * 1024;
};

} // namespace tt
