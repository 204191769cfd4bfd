/*
 * Computes a 64-bit content hash of a byte buffer. Inputs of 32 bytes or more run through four
 * accumulators in 32-byte stripes, which are then merged. The rest is folded in as 8-byte words,
 * one 4-byte word and single bytes, and a final shift-and-multiply mix spreads the bits. Every
 * multi-byte read is little-endian, so a buffer hashes the same on any machine.
 */
#include "base/content_hash.h"

#include <bit>
#include <cstring>

namespace tt {

namespace {

constexpr std::uint64_t kPrime1 = 11400714785074694791ull;
constexpr std::uint64_t kPrime2 = 14029467366897019727ull;
constexpr std::uint64_t kPrime3 = 1609587929392839161ull;
constexpr std::uint64_t kPrime4 = 9650029242287828579ull;
constexpr std::uint64_t kPrime5 = 2870177450012600261ull;

std::uint64_t rotl(std::uint64_t x, int r)
{
    // Only shifts between 1 and 63 are passed. A shift of 0 would make x >> 64 undefined.
    return (x << r) | (x >> (64 - r));
}

// Little-endian reads, whatever the machine.
std::uint64_t read64(const std::uint8_t* p)
{
    // On little-endian machines a memcpy is the whole read. Otherwise the bytes are assembled from
    // p[7] down to p[0].
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

std::uint32_t read32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t round(std::uint64_t acc, std::uint64_t input)
{
    acc += input * kPrime2;
    acc = rotl(acc, 31);
    return acc * kPrime1;
}

std::uint64_t mergeRound(std::uint64_t acc, std::uint64_t value)
{
    acc ^= round(0, value);
    return acc * kPrime1 + kPrime4;
}

} // namespace

std::uint64_t contentHash(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::uint8_t* const end = p + size;
    std::uint64_t h = 0;
    if (size >= 32) {
        std::uint64_t v1 = kPrime1 + kPrime2;
        std::uint64_t v2 = kPrime2;
        std::uint64_t v3 = 0;
        // Unsigned wraparound gives 2^64 - kPrime1.
        std::uint64_t v4 = 0 - kPrime1;
        // The loop runs while at least 32 bytes remain. Example: size 70 gives limit 38, stripes
        // at 0 and 32, and then p = 64 stops it. The 6 bytes left skip the 8-byte loop and take
        // one 4-byte word and two single bytes.
        const std::uint8_t* const limit = end - 32;
        do {
            v1 = round(v1, read64(p));
            v2 = round(v2, read64(p + 8));
            v3 = round(v3, read64(p + 16));
            v4 = round(v4, read64(p + 24));
            p += 32;
        } while (p <= limit);
        h = rotl(v1, 1) + rotl(v2, 7) + rotl(v3, 12) + rotl(v4, 18);
        h = mergeRound(h, v1);
        h = mergeRound(h, v2);
        h = mergeRound(h, v3);
        h = mergeRound(h, v4);
    } else {
        // Short inputs, the empty one included, skip the stripes and start from a constant.
        h = kPrime5;
    }
    // Adding the length makes buffers that differ only in length hash differently.
    h += static_cast<std::uint64_t>(size);
    for (; p + 8 <= end; p += 8) {
        h ^= round(0, read64(p));
        h = rotl(h, 27) * kPrime1 + kPrime4;
    }
    if (p + 4 <= end) {
        h ^= static_cast<std::uint64_t>(read32(p)) * kPrime1;
        h = rotl(h, 23) * kPrime2 + kPrime3;
        p += 4;
    }
    for (; p < end; ++p) {
        h ^= *p * kPrime5;
        h = rotl(h, 11) * kPrime1;
    }
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

} // namespace tt
